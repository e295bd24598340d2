#pragma once
// The settings window: captions of the user texts and events, record numbers, date
// format, opening and saving, language, toolbar buttons, field symbols and the font
// of the person grids, with two tools. Everything is taken over when it closes.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/langcontrols.h"
#include "app/langtext.h"
#include "app/settingsrules.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableWidget;

namespace kinreed {

class Database;

class Tprofeditfm : public QDialog {
public:
    // `toolbarTags`: the Tags of the main window's toolbar buttons (CollectToolbarTags).
    Tprofeditfm(QWidget* owner, Database& db, const std::array<int32_t, kToolbarSlots>& toolbarTags);

    QTabWidget* pagec;
    std::array<QLineEdit*, 6> vtext;  // vtext1..vtext6
    TLangCheckBox* listid;
    QComboBox* dates;
    TLangCheckBox* alwayssave;
    QLineEdit* autosavenum;
    TLangCheckBox* autofetch;
    QLineEdit* autofetchname;
    TLangButton* autoseek;
    QListWidget* langlist;
    QPushButton* newlangbut;
    QListWidget* availbuts;
    QListWidget* usedbuts;
    QToolButton* butleft;
    QToolButton* butright;
    QToolButton* butup;
    QToolButton* butdown;
    QTableWidget* prefgrid;
    QListWidget* fixprefix;
    QToolButton* copyprefix;
    TLangButton* switchnamebut;
    TLangButton* resettoorgbut;
    QListWidget* fontlist;
    QLabel* fontdemo;
    TLangButton* endbut;
    TLangButton* helpbut;

    // The Tags listed in usedbuts, in order.
    std::vector<int32_t> UsedButtons() const;

protected:
    void done(int result) override;

private:
    QWidget* BuildCaptionsPage();
    QWidget* BuildDisplayPage();
    QWidget* BuildDatesPage();
    QWidget* BuildOpenPage();
    QWidget* BuildLanguagePage();
    QWidget* BuildButtonsPage();
    QWidget* BuildSymbolsPage();
    QWidget* BuildToolsPage();
    QWidget* BuildFontPage();
    void FillPages();
    void FillButtonLists();
    void MoveButton(QListWidget* from, QListWidget* to);
    void ExchangeUsedButton(int step);
    void CopyFixedSymbol();
    void ShowFontDemo();
    void ChooseAutoOpenFile();
    void SwitchNames();
    void ResetToShipped();
    void TakeOver();

    Database& db_;
    std::array<int32_t, kToolbarSlots> toolbarTags_;
    std::vector<LanguageFileEntry> languages_;
};

// Lets OpenWindow open the settings as "Tprofeditfm"; the main window that owns it lays
// out its toolbar again afterwards.
void RegisterSettingsWindow();

}  // namespace kinreed
