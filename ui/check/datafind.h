#pragma once
// The search window: persons, and when asked families, whose chosen kinds of data hold
// one or two texts, listed with the kind in which each was found; a hit opens in its
// editor, and the list prints as a list report.
#include <QDialog>
#include <array>

#include "app/langcontrols.h"
#include "check/search.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace kinreed {

class Database;

class Tdata_find : public QDialog {
public:
    // The report kind that prints the hit list.
    static constexpr int kHitListReport = 93;

    Tdata_find(QWidget* owner, Database& db);

    // The hits as `list` shows them; the report window prints these through their texts.
    const SearchHits& Hits() const { return hits_; }

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    TLangRadioButton* andbut;
    TLangRadioButton* orbut;
    TLangRadioButton* topbut;
    TLangGroupBox* jgroupbox1;
    std::array<TLangCheckBox*, kSearchKindCount> jcheckboxes;  // jcheckbox1..9
    QListWidget* list;
    QLabel* hitcount;
    TLangButton* searchbut;
    TLangButton* printbut;
    TLangButton* showbut;
    TLangButton* slutbut;
    TLangButton* helpbut;

protected:
    // The choices are kept however the window closes.
    void done(int result) override;

private:
    QWidget* BuildTexts();
    void ShowSettings(const SearchSettings& settings);
    SearchSettings ChosenSettings() const;
    void buttonclick(int tag);
    void SearchClick();
    void ShowClick();
    void PrintClick();

    Database& db_;
    SearchHits hits_;
};

// Lets OpenWindow open the search as "Tdata_find" on the program's database.
void RegisterSearchWindow();

}  // namespace kinreed
