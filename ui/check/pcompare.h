#pragma once
// The person comparison: a list of candidates chosen by a criterion, two persons from it
// side by side as text, and for the pair: show, delete, fill each one's gaps from the
// other, or merge the second into the first after a preview of what will happen.
#include <QDialog>
#include <array>
#include <cstdint>

#include "app/langcontrols.h"
#include "check/pcomparecandidates.h"
#include "data/nameindex.h"

class QLineEdit;
class QListWidget;

namespace kinreed {

class Database;
class tpersgrid;

class Tpcompare_f : public QDialog {
public:
    Tpcompare_f(QWidget* owner, Database& db);
    ~Tpcompare_f() override;

    // The choice that builds the candidate list; kept for the program run.
    static CandidateChoice& Choice();

    // Builds the candidate list anew from the choice and shows it from its first row.
    void BuildList();
    // Panel 0 or 1 takes the person chosen in the grid.
    void LoadPanel(int panel);
    void ShowClick(int panel);
    void DeleteClick(int panel);
    void MergeClick();
    void MergeIntoOneClick();
    void CriterionClick();
    // The person shown in panel 0 or 1, 0 when none.
    int32_t PanelPerson(int panel) const { return panels_[panel]; }

    TLangSpeedButton* closebut;
    TLangSpeedButton* helpbut;
    TLangSpeedButton* familybut;
    std::array<QLineEdit*, 2> pname;
    std::array<QListWidget*, 2> list;
    std::array<QToolButton*, 2> loadlist;
    std::array<TLangButton*, 2> visbut;
    std::array<TLangButton*, 2> sletbut;
    TLangButton* mergebut;
    TLangButton* mergeonebut;
    TLangButton* listbut;
    tpersgrid* grid;

private:
    // Refills a panel from its person; an empty panel shows nothing and disables its buttons.
    void ShowPanel(int panel);
    void EnableButtons();
    // After records changed: the panels shown again and the candidates' keys made current.
    void RefreshAfterChange();

    Database& db_;
    tlistpers candidates_;
    std::array<int32_t, 2> panels_{};
};

void RegisterPersonCompareWindow();

}  // namespace kinreed
