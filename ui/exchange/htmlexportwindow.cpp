/*
 * Lets the user choose what goes into a web site made from the database, and builds that site. The
 * constructor makes five pages of controls and ShowSettings fills them from the profile;
 * ChosenSettings reads them back, both for StoreSettings and for the build in StartClick. The
 * colours and the background picture's number are in no control: they live in colours_ and
 * backgroundNumber_, and ShowColours has to run after a change to either. StartClick stores the
 * choices first, asks before a folder is emptied, then builds and reports the outcome.
 */
#include "exchange/htmlexportwindow.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <string>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "entry/persgrid.h"
#include "entry/picturelibrary.h"
#include "exchange/gedcomscope.h"
#include "exchange/htmlexportpictures.h"
#include "exchange/htmlexportpreview.h"
#include "exchange/htmlexportwarn.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsite.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 664, kHelpContext = 12;
constexpr int kPersonsPage = 874, kDataPage = 450, kOptionsPage = 81, kColoursPage = 1627, kTextPage = 1636;
constexpr int kFirstScopeText = 1082, kPersonAloneText = 841, kFilterText = 845, kTagDefine = 846;
constexpr int kDeleteText = 1620, kReduceText = 1621, kIndexText = 1626, kSortLastText = 720, kSortFirstText = 719;
constexpr int kWebmasterText = 1618, kHomePageText = 1624, kPerPageText = 1640, kPicturesGroup = 656;
constexpr int kIncludePicturesText = 1619, kCategoriesText = 1622, kPictureSizeText = 815, kTitleGroup = 861;
constexpr int kNoTitleText = 1649;
constexpr int kTagBackgroundColour = 1634, kTagBackgroundPicture = 1635;
constexpr int kTagStart = 1625, kTagTest = 1623, kTagHelp = 85, kTagExit = 460;
constexpr int kInformationCaption = 48, kCannotCreateText = 1696, kCannotDeleteText = 1699;
constexpr int kMessageNoPerson = 1680;  // language text 1695
constexpr int kChoosePicture = 4, kBackgroundPictureMode = 99;
constexpr int kFontWord = 22;
// Both limits count characters: two digits let the user type at most 99 persons per page, six
// digits a picture size up to 999999.
constexpr int kPerPageDigits = 2, kPictureSizeLength = 6;
constexpr qint64 kProgressInterval = 100;  // milliseconds between repaints of the progress label
constexpr int kWidth = 820, kHeight = 560;

// The data list's entries: a language text, or (negative) the database caption of that number.
constexpr std::array<int, kHtmlDataEntries> kDataCaptions = {824, 825, 826, 827, -4,  -5,  823,  829,  830, 831, -1,
                                                             -2,  -3,  948, 949, 1611, 1612, 1613, 915, 63,  1641};

// The limit holds for setText() as well as for typing: a stored text longer than maxLength is
// shown cut, and is then stored cut, because ChosenSettings reads it back from the box.
QLineEdit* Edit(const char* name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

// Hands back the pointer in its own type, so a control can be made, named and assigned to its
// member in one expression.
template <class Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace

// The controls come first and their contents last: ShowSettings writes into the pages, the
// previews and the font list, so it can run only after the five Build methods. db is held by
// reference and must outlive the window.
Tmakehtml_f::Tmakehtml_f(QWidget* owner, Database& db) : QDialog(owner), db_(db) {
    setObjectName(QStringLiteral("makehtml"));  // names the grid's stored column widths
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    SetHelpContext(this, kHelpContext);

    pages = new QTabWidget(this);
    pages->addTab(BuildPersonsPage(), WithoutMnemonic(LangQ(kPersonsPage)));
    pages->addTab(BuildDataPage(), WithoutMnemonic(LangQ(kDataPage)));
    pages->addTab(BuildOptionsPage(), WithoutMnemonic(LangQ(kOptionsPage)));
    pages->addTab(BuildColoursPage(), WithoutMnemonic(LangQ(kColoursPage)));
    pages->addTab(BuildTextPage(), WithoutMnemonic(LangQ(kTextPage)));

    progress = Named(new QLabel(this), "progress");
    startbut = new TLangButton(kTagStart, this);
    testbut = new TLangButton(kTagTest, this);
    helpbut = new TLangButton(kTagHelp, this);
    exitbut = new TLangButton(kTagExit, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startbut);
    buttons->addWidget(testbut);
    buttons->addWidget(progress, 1);
    buttons->addWidget(helpbut);
    buttons->addWidget(exitbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    // Enter in a box must not start a build.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    resize(kWidth, kHeight);

    ShowSettings(ReadHtmlSettings(Profile()));
    // The test button opens the site's frame page, so it is enabled only while that file exists.
    // StartClick checks again after a build, which may have made or removed the file.
    testbut->setEnabled(QFileInfo::exists(SiteFile()));
    connect(startbut, &QPushButton::clicked, this, &Tmakehtml_f::StartClick);
    connect(testbut, &QPushButton::clicked, this, &Tmakehtml_f::TestClick);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(exitbut, &QPushButton::clicked, this, &QDialog::accept);
    grid->PositionOnRow(db_.CurrentGridRow);
}

// The radio buttons exclude each other because they share the page as parent. Their order matters:
// ChosenSettings turns the index into the scope number, radio[0] being scope 1 and radio[6] scope
// 7.
QWidget* Tmakehtml_f::BuildPersonsPage() {
    auto* page = new QWidget;
    auto* choices = new QVBoxLayout;
    for (int i = 0; i < kScopes; ++i) {
        // Below kLastExportScope the captions are consecutive language texts, starting with 1082
        // for i = 0; from there on the button is the one for the person alone.
        radio[i] = new TLangRadioButton(i < kLastExportScope ? kFirstScopeText + i : kPersonAloneText, page);
        radio[i]->setObjectName(QStringLiteral("radio%1").arg(i + 1));
        choices->addWidget(radio[i]);
    }
    // ShowSettings sets no scope, so the window opens with the first choice whatever was built
    // last time.
    radio[0]->setChecked(true);
    filter = Named(new TLangCheckBox(kFilterText, page), "filter");
    define = Named(new TLangButton(kTagDefine, page), "define");
    choices->addSpacing(12);
    choices->addWidget(filter);
    choices->addWidget(define, 0, Qt::AlignLeft);
    choices->addStretch();
    grid = new tpersgrid(this, db_, db_.Index, page);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(choices);
    layout->addWidget(grid, 1);
    connect(define, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("Tfiltersetup"), this); });
    return page;
}

// The list has one checkable row for each entry of kDataCaptions, in that order. The row number is
// also the index into settings.shown, so moving a caption means moving its meaning there too.
QWidget* Tmakehtml_f::BuildDataPage() {
    auto* page = new QWidget;
    datalist = Named(new QListWidget(page), "datalist");
    for (int caption : kDataCaptions) {
        // A positive entry is a language text; a negative one, such as -4, asks the database
        // header for caption 4, so the row carries the database's own wording.
        const QString text = caption > 0 ? WithoutMnemonic(LangQ(caption)) : ToQ(db_.Header.Caption(-caption));
        auto* item = new QListWidgetItem(text, datalist);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so the state is set here even
        // though ShowSettings sets it again.
        item->setCheckState(Qt::Unchecked);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(datalist);
    return page;
}

// Two sets of radio buttons live on this page. The sort order pair has the page as parent and the
// three title choices have titleBox, so choosing in one set leaves the other alone.
QWidget* Tmakehtml_f::BuildOptionsPage() {
    auto* page = new QWidget;
    deletelib = Named(new TLangCheckBox(kDeleteText, page), "deletelib");
    reducealive = Named(new TLangCheckBox(kReduceText, page), "reducealive");
    buildindex = Named(new TLangCheckBox(kIndexText, page), "buildindex");
    sortlast = Named(new TLangRadioButton(kSortLastText, page), "sortlast");
    sortfirst = Named(new TLangRadioButton(kSortFirstText, page), "sortfirst");
    auto* sorting = new QButtonGroup(page);
    sorting->addButton(sortlast);
    sorting->addButton(sortfirst);
    webmurl = Edit("webmurl", kWebAddressLimit, page);
    homeurl = Edit("homeurl", kWebAddressLimit, page);
    pagenumed = Edit("pagenumed", kPerPageDigits, page);

    auto* texts = new QGridLayout;
    auto addRow = [&](int label, QWidget* edit, const QString& before = {}) {
        // An empty QGridLayout already reports one row, so the three calls fill rows 1, 2 and 3
        // and row 0 stays empty. The row is taken once, before any widget is added, to keep
        // caption, prefix and box side by side.
        const int row = texts->rowCount();
        auto* caption = new TLangLabel(label, page);
        caption->SetBuddy(edit);
        texts->addWidget(caption, row, 0);
        if (!before.isEmpty()) texts->addWidget(new QLabel(before, page), row, 1);
        texts->addWidget(edit, row, 2);
    };
    addRow(kWebmasterText, webmurl);
    // The prefix is only a label beside the box: homeurl, and so settings.homePage, holds just
    // what the user typed after it.
    addRow(kHomePageText, homeurl, QStringLiteral("http://"));
    addRow(kPerPageText, pagenumed);

    auto* picturesBox = new TLangGroupBox(kPicturesGroup, page);
    includepics = Named(new TLangCheckBox(kIncludePicturesText, picturesBox), "includepics");
    pictkats = Edit("pictkats", kPictureCategoriesLimit, picturesBox);
    pictsize = Edit("pictsize", kPictureSizeLength, picturesBox);
    auto* pictureLayout = new QGridLayout(picturesBox);
    pictureLayout->addWidget(includepics, 0, 0, 1, 2);
    pictureLayout->addWidget(new TLangLabel(kCategoriesText, picturesBox), 1, 0);
    pictureLayout->addWidget(pictkats, 1, 1);
    pictureLayout->addWidget(new TLangLabel(kPictureSizeText, picturesBox), 2, 0);
    pictureLayout->addWidget(pictsize, 2, 1);

    auto* titleBox = new TLangGroupBox(kTitleGroup, page);
    notitle = Named(new TLangRadioButton(kNoTitleText, titleBox), "notitle");
    fixtitle = Named(new QRadioButton(ToQ(db_.Header.Title()), titleBox), "fixtitle");
    // This button has no caption of its own; the edit box next to it holds the title it stands
    // for.
    vartitle = Named(new QRadioButton(titleBox), "vartitle");
    title = Edit("title", kOwnTitleLimit, titleBox);
    auto* titleLayout = new QGridLayout(titleBox);
    titleLayout->addWidget(notitle, 0, 0, 1, 2);
    titleLayout->addWidget(fixtitle, 1, 0, 1, 2);
    titleLayout->addWidget(vartitle, 2, 0);
    titleLayout->addWidget(title, 2, 1);
    titleLayout->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    // A braced list in a range loop needs one element type, and check boxes and radio buttons are
    // different classes, hence the casts to QWidget*.
    for (QWidget* option : {static_cast<QWidget*>(deletelib), static_cast<QWidget*>(reducealive),
                            static_cast<QWidget*>(buildindex), static_cast<QWidget*>(sortlast),
                            static_cast<QWidget*>(sortfirst)})
        left->addWidget(option);
    left->addLayout(texts);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(picturesBox);
    right->addWidget(titleBox);
    right->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

// Makes a button that edits one entry of colours_. The lambda captures colour by value because it
// runs at a click, long after this call has returned.
TLangButton* Tmakehtml_f::ColourButton(int tag, HtmlColour colour, QWidget* parent) {
    auto* button = new TLangButton(tag, parent);
    connect(button, &QPushButton::clicked, this, [this, colour] {
        const QColor chosen = QColorDialog::getColor(ColourToQ(colours_[colour]), this);
        // A cancelled colour dialog returns an invalid colour; the stored one then stays as it
        // was.
        if (!chosen.isValid()) return;
        colours_[colour] = ColourFromQ(chosen);
        ShowColours();
    });
    return button;
}

QWidget* Tmakehtml_f::BuildColoursPage() {
    auto* page = new QWidget;
    radiocolor = Named(new QRadioButton(page), "radiocolor");
    radiopicture = Named(new QRadioButton(page), "radiopicture");
    colselect = Named(ColourButton(kTagBackgroundColour, kBackgroundColour, page), "colselect");
    picselect = Named(new TLangButton(kTagBackgroundPicture, page), "picselect");
    colsel2 = Named(ColourButton(1631, kPersonDataColour, page), "colsel2");
    colsel3 = Named(ColourButton(1632, kFamilyDataColour, page), "colsel3");
    colsel4 = Named(ColourButton(1633, kChosenPersonColour, page), "colsel4");
    colsel5 = Named(ColourButton(1629, kMenColour, page), "colsel5");
    colsel6 = Named(ColourButton(1630, kWomenColour, page), "colsel6");
    preview = new THtmlPreview(page);
    auto* buttons = new QGridLayout;
    buttons->addWidget(radiocolor, 0, 0);
    buttons->addWidget(colselect, 0, 1);
    buttons->addWidget(radiopicture, 1, 0);
    buttons->addWidget(picselect, 1, 1);
    int row = 2;
    // The first two rows are taken by the background choices, so these five buttons fill rows 2 to
    // 6, and row 7 takes the spare height.
    for (TLangButton* button : {colsel2, colsel3, colsel4, colsel5, colsel6}) buttons->addWidget(button, row++, 1);
    buttons->setRowStretch(row, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(preview, 1);
    connect(picselect, &QPushButton::clicked, this, &Tmakehtml_f::PictureClick);
    // The two radio buttons exclude each other, so a switch either way toggles radiopicture and
    // one connection is enough.
    connect(radiopicture, &QRadioButton::toggled, this, &Tmakehtml_f::ShowColours);
    return page;
}

// The profile keeps the font as its position in this list, not by name, so the sorting here
// decides which font a stored number means.
QWidget* Tmakehtml_f::BuildTextPage() {
    auto* page = new QWidget;
    fontbox = Named(new QComboBox(page), "fontbox");
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    fontbox->addItems(families);
    colbut11 = Named(ColourButton(1636, kTextColour, page), "colbut11");
    colbut8 = Named(ColourButton(1637, kLinkColour, page), "colbut8");
    colbut9 = Named(ColourButton(1638, kVisitedLinkColour, page), "colbut9");
    colbut10 = Named(ColourButton(1639, kActiveLinkColour, page), "colbut10");
    auto* layout = new QGridLayout(page);
    layout->addWidget(fontbox, 0, 0, 1, 2);
    int row = 1;
    for (TLangButton* button : {colbut11, colbut8, colbut9, colbut10}) {
        // The reference lets the loop fill the member array: rows 1 to 4 give indexes 0 to 3. The
        // order of the buttons must match textColours in ShowColours, or a sample shows another
        // button's colour.
        QLabel*& sample = textpreview[row - 1];
        sample = new QLabel(WithoutMnemonic(button->text()), page);
        // Without this a label paints no background of its own, and the background colour
        // ShowColours puts into its palette would not be seen.
        sample->setAutoFillBackground(true);
        layout->addWidget(button, row, 0);
        layout->addWidget(sample, row++, 1);
    }
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

// Copies the settings into the controls, the counterpart of ChosenSettings. A new setting needs a
// line in both, or closing the window stores something other than what was read.
void Tmakehtml_f::ShowSettings(const HtmlExportSettings& settings) {
    filter->setChecked(settings.filter);
    for (int i = 0; i < kHtmlDataEntries; ++i)
        datalist->item(i)->setCheckState(settings.shown[i] ? Qt::Checked : Qt::Unchecked);
    deletelib->setChecked(settings.deleteOld);
    reducealive->setChecked(settings.reduceLiving);
    buildindex->setChecked(settings.buildIndex);
    (settings.sortByLastName ? sortlast : sortfirst)->setChecked(true);
    webmurl->setText(ToQ(settings.webmaster));
    homeurl->setText(ToQ(settings.homePage));
    pagenumed->setText(QString::number(settings.personsPerPage));
    includepics->setChecked(settings.includePictures);
    pictkats->setText(ToQ(settings.pictureCategories));
    pictsize->setText(QString::number(settings.pictureSize));
    (settings.titleMode == kDatabaseTitle ? fixtitle : settings.titleMode == kOwnTitle ? vartitle : notitle)
        ->setChecked(true);
    title->setText(ToQ(settings.ownTitle));
    (settings.backgroundPicture ? radiopicture : radiocolor)->setChecked(true);
    const int font = Profile().SettingWord(kFontWord);
    // A number outside the list, as when fewer fonts are installed now, falls back to the first
    // font: with 80 families, 79 is accepted and 80 becomes 0.
    fontbox->setCurrentIndex(font >= 0 && font < fontbox->count() ? font : 0);
    colours_ = settings.colours;
    backgroundNumber_ = settings.backgroundNumber;
    // Checking radiopicture above may already have drawn the previews, but with the old colours,
    // and checking radiocolor may have drawn nothing. This call shows the values just loaded.
    ShowColours();
}

// Reads the controls without changing them, so it can be called at any time after construction.
// Numbers typed as text go through helper functions before they reach the settings.
HtmlExportSettings Tmakehtml_f::ChosenSettings() const {
    HtmlExportSettings settings;
    for (int i = 0; i < kScopes; ++i)
        if (radio[i]->isChecked()) settings.scope = i + 1;
    // The whole database needs no starting person and gets 0; the other scopes start from the
    // person the grid stands on at this moment.
    settings.person = settings.scope == kWholeDatabaseScope ? 0 : grid->CurrentPerson();
    settings.filter = filter->isChecked();
    for (int i = 0; i < kHtmlDataEntries; ++i) settings.shown[i] = datalist->item(i)->checkState() == Qt::Checked;
    settings.deleteOld = deletelib->isChecked();
    settings.reduceLiving = reducealive->isChecked();
    settings.buildIndex = buildindex->isChecked();
    settings.sortByLastName = sortlast->isChecked();
    settings.webmaster = FromQ(webmurl->text());
    settings.homePage = FromQ(homeurl->text());
    settings.personsPerPage = PersonsPerPageOf(FromQ(pagenumed->text()));
    settings.includePictures = includepics->isChecked();
    settings.pictureCategories = FromQ(pictkats->text());
    int size = 0;
    // Text that is not a number goes into PictureSizeOf as 0, the same as a typed 0, so the user
    // gets no error message here.
    settings.pictureSize = PictureSizeOf(ParseInt(FromQ(pictsize->text()), size) ? size : 0);
    settings.titleMode = fixtitle->isChecked() ? kDatabaseTitle : vartitle->isChecked() ? kOwnTitle : kNoTitle;
    settings.ownTitle = FromQ(title->text());
    settings.backgroundPicture = radiopicture->isChecked();
    settings.backgroundNumber = backgroundNumber_;
    settings.colours = colours_;
    settings.fontName = FromQ(fontbox->currentText());
    return settings;
}

void Tmakehtml_f::StoreSettings() const {
    StoreHtmlSettings(ChosenSettings(), Profile());
    // The list position goes into its own profile word, which ShowSettings reads back; the font's
    // name travels in the settings, for the build.
    Profile().SetSettingWord(kFontWord, static_cast<int16_t>(fontbox->currentIndex()));
}

// Redraws the page preview and the four text samples from colours_ and backgroundNumber_. It reads
// both anew each time, so callers only change the member and call this.
void Tmakehtml_f::ShowColours() {
    // With the plain colour chosen the preview gets 0 instead of the number. A picture already
    // picked stays in backgroundNumber_ and comes back when radiopicture is checked again.
    preview->Show(colours_, radiopicture->isChecked() ? backgroundNumber_ : 0);
    const std::array<HtmlColour, 4> textColours = {kTextColour, kLinkColour, kVisitedLinkColour, kActiveLinkColour};
    for (size_t i = 0; i < textpreview.size(); ++i) {
        QPalette palette = textpreview[i]->palette();
        palette.setColor(QPalette::Window, ColourToQ(colours_[kBackgroundColour]));
        palette.setColor(QPalette::WindowText, ColourToQ(colours_[textColours[i]]));
        textpreview[i]->setPalette(palette);
    }
}

// The picture library is called through a shared parameter block: Mode and Owner go in before the
// call, and Number is read only after a result of 1. A cancelled choice leaves the present picture
// in place.
void Tmakehtml_f::PictureClick() {
    PictureBlock& block = PictureParameters();
    block.Mode = kBackgroundPictureMode;
    block.Owner = this;
    const bool chosen = CallPictureLibrary(kChoosePicture) == 1;
    block.Owner = nullptr;  // later callers must not hand the library a window that may be gone
    if (!chosen) return;
    backgroundNumber_ = block.Number;
    ShowColours();
}

// The path is put together from the database's web folder at each call, so a changed folder is
// followed without further steps.
QString Tmakehtml_f::SiteFile() const { return QDir(PathToQ(db_.WebDir)).filePath(QStringLiteral("default.htm")); }

// The order matters: the choices are stored before anything can stop the build, so they are kept
// even if the folder is refused or the warning cancelled. The warning comes only when old files
// are to be deleted, and before the build is called.
void Tmakehtml_f::StartClick() {
    StoreSettings();
    if (!IsWebFolder(db_.WebDir)) return;
    const HtmlExportSettings settings = ChosenSettings();
    if (settings.deleteOld) {
        Thtmlwarn_f warning(this, QDir::toNativeSeparators(PathToQ(db_.WebDir)));
        if (warning.exec() != QDialog::Accepted) return;
    }
    // The picture source, the timer and the target are locals that the build uses through a
    // pointer and references; they are valid only until this method returns.
    TLibraryPictures pictures;
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    HtmlSiteTarget target;
    target.folder = db_.WebDir;
    target.pictures = &pictures;
    target.progress = [&](const std::string& text) {
        progress->setText(ToQ(text));
        // setText() only schedules a repaint, while repaint() draws at once, which costs time if
        // done for each message. Messages 40, 90 and 130 ms after the start set the text three
        // times but force one drawing, at 130, and the count starts again from there.
        if (sinceRepaint.elapsed() < kProgressInterval) return;
        progress->repaint();
        sinceRepaint.restart();
    };
    UI().SetBusyCursor(true);
    const HtmlSiteResult result = BuildHtmlSite(db_, settings, target);
    UI().SetBusyCursor(false);
    testbut->setEnabled(QFileInfo::exists(SiteFile()));
    // After a finished build the last progress text stays on show. The outcomes that leave the
    // switch are failures with a path to name, and only they clear the text.
    switch (result.outcome) {
        case HtmlSiteResult::Outcome::Built:
            UI().Beep();
            return;
        case HtmlSiteResult::Outcome::NoChosenPerson:
            ShowNumberedError(kMessageNoPerson, true);
            return;
        default:
            break;
    }
    progress->clear();
    // Any failure other than a folder that could not be emptied is reported as something that
    // could not be created, so a new outcome needs its own case above.
    const int text = result.outcome == HtmlSiteResult::Outcome::CannotEmptyFolder ? kCannotDeleteText : kCannotCreateText;
    UI().Beep();
    UI().ShowMessage(LangText(kInformationCaption), LangText(text) + " " + FromQ(QDir::toNativeSeparators(PathToQ(result.failedPath))));
}

void Tmakehtml_f::TestClick() { QDesktopServices::openUrl(QUrl::fromLocalFile(SiteFile())); }

// accept(), reject() and the closing of a visible dialog end up here, so this one place covers the
// exit button, Escape and the title bar. The choices are also kept when nothing was built.
void Tmakehtml_f::done(int result) {
    StoreSettings();
    QDialog::done(result);
}

// The window lives on the stack of the opener and exec() returns only when it is closed. DB() is
// asked at each opening, not at registration; the number passed by the caller is not used.
void RegisterHtmlExportWindow() {
    RegisterWindow(QStringLiteral("Tmakehtml_f"), [](QWidget* owner, int) {
        Tmakehtml_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
