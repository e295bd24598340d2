#pragma once
// The report setup: the report kind, the persons it covers, the contents, sorting,
// header, first page, margins and preview limit, all kept in the settings; OK collects
// the persons into the report job and opens the report window, then the closing name
// index when asked.
#include <QDialog>
#include <array>
#include <vector>

#include "app/langcontrols.h"
#include "designer/formfile.h"
#include "reports/listsetuprules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTabWidget;

namespace kinreed {

class Database;
class tpersgrid;
struct tlistparm;

class Tlistsetup : public QDialog {
public:
    Tlistsetup(QWidget* owner, Database& db);

    // The choices as the controls show them.
    ListSetupChoices Choices() const;
    // The kind of the kind list's selected entry.
    int32_t Kind() const;

    QListWidget* printtype;
    QTabWidget* page;
    // Persons
    QStackedWidget* Notebook1;
    QComboBox* pselcombo;
    tpersgrid* grid;
    TLangCheckBox* filter;
    TLangButton* define;
    QLineEdit* Edit1;
    // Contents
    QStackedWidget* notebook2;
    std::array<QCheckBox*, kContentsOptions + 1> d{};  // d[1]..d[33]
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* pictsize;
    QListWidget* formlist;
    QLineEdit* edrows;
    TLangCheckBox* percheck;
    TLangCheckBox* famcheck;
    TLangRadioButton* allnames;
    TLangRadioButton* somenames;
    QLineEdit* limit1;
    QLineEdit* limit2;
    TLangRadioButton* sel_placdata;
    TLangRadioButton* sel_sourcedata;
    TLangRadioButton* sel_notedata;
    TLangRadioButton* cdatadetail;
    TLangRadioButton* cdataoverview;
    TLangRadioButton* cdataall;
    TLangRadioButton* cdataext;
    // Other
    std::array<TLangRadioButton*, kSortChoices + 1> s{};  // s[1]..s[7]
    TLangCheckBox* di1;
    TLangCheckBox* di2;
    TLangCheckBox* di3;
    TLangCheckBox* di4;
    QLineEdit* fpage;
    TLangButton* margbut;
    QLineEdit* edpagecount;
    // Below
    TLangButton* okbut;
    TLangButton* helpbut;
    TLangButton* closebut;

protected:
    // However the window closes, the choices are kept.
    void done(int result) override;

private:
    QWidget* BuildPersonsPage();
    QWidget* BuildContentsPage();
    QWidget* BuildMultipleDataPage();
    QWidget* BuildFormPage();
    QWidget* BuildMosaicPage();
    QWidget* BuildLetterPage();
    QWidget* BuildSharedDataPage();
    QWidget* BuildOtherPage();
    void ShowChoices(const ListSetupChoices& choices);
    void KindChanged();
    void ScopeChanged();
    void OkClick();
    // Reads the form of the form list's selected entry into the job; false (and told why) when it cannot.
    bool LoadChosenForm(tlistparm& job);

    Database& db_;
    std::vector<FormFileEntry> forms_;
};

// Lets OpenWindow open the setup as "Tlistsetup" on the program's database.
void RegisterListSetupWindow();

}  // namespace kinreed
