#pragma once
// The web site export: which persons, which of their data, the options, the colours
// and the font of the pages, all kept in the settings; the build into the database's
// web folder and a look at the finished site in the browser.
#include <QDialog>
#include <array>
#include <cstdint>

#include "app/langcontrols.h"
#include "exchange/htmlsettings.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace kinreed {

class Database;
class THtmlPreview;
class tpersgrid;

class Tmakehtml_f : public QDialog {
public:
    static constexpr int kScopes = 7;

    Tmakehtml_f(QWidget* owner, Database& db);

    // The choices as the controls show them.
    HtmlExportSettings ChosenSettings() const;

    QTabWidget* pages;
    // Persons
    std::array<TLangRadioButton*, kScopes> radio;  // radio1..radio7
    tpersgrid* grid;
    TLangCheckBox* filter;
    TLangButton* define;
    // Person data
    QListWidget* datalist;
    // Options
    TLangCheckBox* deletelib;
    TLangCheckBox* reducealive;
    TLangCheckBox* buildindex;
    TLangRadioButton* sortlast;
    TLangRadioButton* sortfirst;
    QLineEdit* webmurl;
    QLineEdit* homeurl;
    QLineEdit* pagenumed;
    TLangCheckBox* includepics;
    QLineEdit* pictkats;
    QLineEdit* pictsize;
    TLangRadioButton* notitle;
    QRadioButton* fixtitle;
    QRadioButton* vartitle;
    QLineEdit* title;
    // Colours
    QRadioButton* radiocolor;
    QRadioButton* radiopicture;
    TLangButton* colselect;
    TLangButton* picselect;
    TLangButton* colsel2;
    TLangButton* colsel3;
    TLangButton* colsel4;
    TLangButton* colsel5;
    TLangButton* colsel6;
    THtmlPreview* preview;
    // Text
    QComboBox* fontbox;
    TLangButton* colbut11;
    TLangButton* colbut8;
    TLangButton* colbut9;
    TLangButton* colbut10;
    std::array<QLabel*, 4> textpreview;  // text, links, visited links, active links
    // Below the pages
    QLabel* progress;
    TLangButton* startbut;
    TLangButton* testbut;
    TLangButton* helpbut;
    TLangButton* exitbut;

protected:
    // However the window closes, the choices are kept.
    void done(int result) override;

private:
    QWidget* BuildPersonsPage();
    QWidget* BuildDataPage();
    QWidget* BuildOptionsPage();
    QWidget* BuildColoursPage();
    QWidget* BuildTextPage();
    TLangButton* ColourButton(int tag, HtmlColour colour, QWidget* parent);
    void ShowSettings(const HtmlExportSettings& settings);
    void StoreSettings() const;
    void ShowColours();
    void PictureClick();
    void StartClick();
    void TestClick();
    // The finished site's frame page, "default.htm" of the web folder.
    QString SiteFile() const;

    Database& db_;
    std::array<int32_t, 12> colours_{};
    int32_t backgroundNumber_ = 0;
};

// Lets OpenWindow open the export as "Tmakehtml_f" on the program's database.
void RegisterHtmlExportWindow();

}  // namespace kinreed
