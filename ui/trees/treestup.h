#pragma once
// The tree settings: root person, tree kind, generations and output, what each box shows,
// layout and title, the screen and paper box styles with their previews, fonts and
// background. They go to the profile and the tree parameter record, then the tree window
// or the tree print window opens.
#include <QDialog>
#include <array>

#include "app/langcontrols.h"
#include "trees/treesetup.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace kinreed {

class Database;
class DirectionBox;
class tpersgrid;
class tperson;

// One box style tab: its colour lists, switches, frame-style list and preview.
struct BoxStyleControls {
    std::array<QComboBox*, 12> colours{};  // entries 0..11; entry 0 is the background
    TLangCheckBox* shadow = nullptr;
    TLangCheckBox* fixedsize = nullptr;
    TLangCheckBox* frame_line = nullptr;
    TLangCheckBox* roundcorner = nullptr;
    QComboBox* linebox = nullptr;
    QWidget* pbox = nullptr;
};

class Ttreesetup : public QDialog {
public:
    Ttreesetup(QWidget* owner, Database& db);

    QTabWidget* tabs;
    tpersgrid* grid;
    std::array<TLangRadioButton*, 7> kinds{};  // by kind number - 1: radio1..radio4, radio7, radio6, radio5
    TLangRadioButton* radio11;
    TLangRadioButton* radio12;
    TLangRadioButton* radio13;
    QLineEdit* gennum;
    TLangLabel* genlabel;
    DirectionBox* dirx;
    std::array<QCheckBox*, 26> ch{};  // ch[1]..ch[25]; ch[0] unused
    QLineEdit* Edit1;
    TLangCheckBox* blanks;
    TLangCheckBox* compressed;
    TLangCheckBox* refnums;
    TLangCheckBox* frame;
    TLangRadioButton* dateplaceinline;
    TLangRadioButton* dateplacenotinline;
    TLangRadioButton* picontop;
    TLangRadioButton* piconright;
    TLangRadioButton* notitle;
    QRadioButton* fixtitle;
    TLangRadioButton* vartitle;
    QLineEdit* title;
    TLangButton* headfontbut;
    TLangButton* jbitbtn1;
    QLineEdit* fpage;
    TLangRadioButton* scrcolor;
    TLangRadioButton* scrpicture;
    TLangButton* scrpicturebut;
    TLangButton* scrfontbut;
    TLangButton* okbut;
    std::array<BoxStyleControls, 2> styles;  // screen, paper

    // Choices, profile and database header from the controls; only once the form is ready.
    void SaveSettings();
    // The kind's enabled controls, title and output mode.
    void UpdateDependents();
    // Starts the tree: nothing when the generations text is not a number.
    void StartTree();

    const TreeSetupChoices& Choices() const { return choices_; }
    int32_t OutputMode() const { return OutputModeOf(choices_.kind, choices_.output); }
    tperson* RootPerson() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* TreeTab();
    QWidget* ContentsTab();
    QWidget* StyleTab(int style);
    QWidget* PrintTab();
    void ShowChoices();
    void ShowStyle(int style);
    void SaveStyle(int style);
    void StyleChanged();
    int32_t CheckedKind() const;
    void ChooseBackgroundPicture();
    void ChooseTreeFont();
    void ChooseHeadingFont();

    Database& db_;
    TreeSetupChoices choices_;
    bool ready_ = false;
};

void RegisterTreeSetupWindow();

}  // namespace kinreed
