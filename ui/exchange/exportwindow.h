#pragma once
// The GEDCOM export: the whole database, or the records around the person chosen in
// the grid, written to a file with the user's tags for the user-defined fields.
#include <array>

#include "exchange/gedcomwindow.h"

namespace kinreed {

class Database;
class tpersgrid;

class Texport_f : public TGedcomWindow {
public:
    static constexpr int kScopes = 6;

    Texport_f(QWidget* owner, Database& db);

    // The file chosen with selfilebut, empty before.
    const QString& ChosenFile() const { return file_; }
    // 1 the whole database .. 6 the person's own families.
    int Scope() const;

    std::array<TLangRadioButton*, kScopes> radio;  // radio1..radio6
    tpersgrid* grid;
    TLangRadioButton* radiounicode;
    TLangRadioButton* radioansi;
    TLangRadioButton* radioutf8;
    TLangRadioButton* radioRTF;
    TLangRadioButton* radioplain;
    TLangButton* selfilebut;
    QLabel* name;
    TLangButton* startbut;

private:
    QWidget* BuildScopeBox();
    QWidget* BuildOptionsBox();
    void SelectFileClick();
    void StartClick();

    Database& db_;
    QString file_;
};

// Lets OpenWindow open the export as "Texport_f" on the program's database.
void RegisterGedcomExportWindow();

}  // namespace kinreed
