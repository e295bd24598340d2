/*
 * Runs a tabbed settings dialog over the shared profile and a database, and writes its contents
 * back on closing. The constructor builds the pages, fills the lists that stay the same while the
 * window is open, then lets FillPages load the current values. Edits wait in the widgets until
 * done() calls TakeOver, while the name swap and the reset act at once. Most values go to the
 * profile and captions go to the database header; a changed caption or date format also marks the
 * database as modified. The registered opener supplies the toolbar's tags and has the main window
 * lay out its toolbar afterwards.
 */
#include "app/profedit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/helpviewer.h"
#include "app/mainform.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/nameswap.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 476, kHelpContext = 19, kNewLanguageHelp = 28;
// Tab titles, matched by position to pages[] in the constructor. A page added or moved there needs
// the same change here, since the loop indexes both arrays with one counter.
constexpr int kPageTexts[] = {724, 725, 726, 727, 728, 729, 750, 753, 139};
constexpr int kCaptionsGroupText = 709, kFamilyGroupText = 832, kRecordNumbersText = 716;
constexpr int kSavingGroupText = 700, kAlwaysSaveText = 702, kAutoSaveText = 703, kAutoSaveUnitText = 704;
constexpr int kOpeningGroupText = 705, kAutoOpenText = 706, kBrowseText = 708, kLanguageLabelText = 742;
constexpr int kAvailableText = 740, kUsedText = 741, kSwitchNamesText = 1661, kNamesSwitchedText = 1662;
constexpr int kResetText = 1666, kTagEnd = 460, kTagHelp = 85;
// The formats' texts are numbered without gaps, 210 to 219, and a format's number is its offset
// from the first.
constexpr int kFirstDateFormatText = 210, kDateFormats = 10;
constexpr int kMaxCaptionLength = 15, kMaxAutoOpenLength = 80, kMaxButtonTextLength = 80;
constexpr int kSymbolRows = kEditedFieldSymbols;
const char* const kFixedSymbols[] = {"~", "\x86", "\x87", "*", "\x95", "\xA5", "\xA7"};
// Each button entry carries its tag under this role, so UsedButtons can read the tags back without
// relying on the displayed text.
constexpr int kTagRole = Qt::UserRole;

// What each row of the symbol grid stands for: four events, the six captions, five more fields.
QString SymbolRowLabel(const Database& db, int row) {
    if (row < 4) return LangQ(824 + row);
    // Row 4 shows caption 1 and row 9 caption 6; row 10 goes on with language text 829. The
    // captions come from the database header, so text typed on the captions page doesn't change
    // these labels until the grid is filled again.
    if (row < 10) return ToQ(db.Header.Caption(row - 3));
    return LangQ(829 + row - 10);
}

// The button lists draw each entry as its Tag's language text on grey when selected, else silver.
class ButtonEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class's paint is not called, so whatever an entry shows, background included, has
    // to be drawn here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? QColor(128, 128, 128) : QColor(192, 192, 192));
        painter->setPen(selected ? Qt::white : Qt::black);
        painter->drawText(option.rect.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
    }
};

// The entry is created without a parent; the list it is added to becomes its owner.
QListWidgetItem* ButtonEntry(int32_t tag) {
    auto* item = new QListWidgetItem(WithoutMnemonic(ToQ(LangText(tag).substr(0, kMaxButtonTextLength))));
    item->setData(kTagRole, tag);
    return item;
}

QToolButton* ArrowButton(Qt::ArrowType arrow, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setObjectName(QLatin1String(name));
    return button;
}

QListWidget* ButtonList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    // A view does not take ownership of its delegate, so the list is made the delegate's parent
    // and deletes it.
    list->setItemDelegate(new ButtonEntryDelegate(list));
    list->setSpacing(1);
    return list;
}

}  // namespace

// The order matters: the page builders create the widgets that the later steps fill, and FillPages
// needs languages_ and the language list in place to select the current language.
Tprofeditfm::Tprofeditfm(QWidget* owner, Database& db, const std::array<int32_t, kToolbarSlots>& toolbarTags)
    : QDialog(owner), pagec(new QTabWidget(this)), db_(db), toolbarTags_(toolbarTags) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);
    pagec->setObjectName(QStringLiteral("pagec"));
    QWidget* pages[] = {BuildCaptionsPage(), BuildDisplayPage(), BuildDatesPage(),   BuildOpenPage(), BuildLanguagePage(),
                        BuildButtonsPage(),  BuildSymbolsPage(), BuildToolsPage(), BuildFontPage()};
    for (size_t i = 0; i < std::size(pages); ++i) pagec->addTab(pages[i], LangQ(kPageTexts[i]));

    endbut = new TLangButton(kTagEnd, this);
    helpbut = new TLangButton(kTagHelp, this);
    connect(endbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(helpbut);
    buttons->addWidget(endbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pagec, 1);
    layout->addLayout(buttons);
    // Push buttons in a dialog are auto-default, so Enter in a text field would press one of them.
    // This has to run after the pages have joined the tab widget and the bottom buttons exist, or
    // findChildren would miss some.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    resize(760, 440);

    // The symbols and languages are added here and not in FillPages, which runs again after a
    // reset and would add them a second time.
    for (const char* symbol : kFixedSymbols) fixprefix->addItem(ToQ(symbol));
    fixprefix->setCurrentRow(0);
    languages_ = ListLanguageFiles("k6");
    // The list's rows must stay in the order of languages_, because FillPages and TakeOver use the
    // row as an index into it; sorting the list would select and store the wrong file.
    for (const LanguageFileEntry& file : languages_) langlist->addItem(ToQ(file.displayName));
    const QStringList families = QFontDatabase::families();
    fontlist->addItems(families);
    const QString gridFont = ToQ(Profile().ProfileString(4));
    QList<QListWidgetItem*> found = fontlist->findItems(gridFont, Qt::MatchExactly);
    // If the stored font is not installed, Arial is selected, and failing that the first family.
    // With no families at all nothing is selected, and TakeOver then leaves the stored name alone.
    if (found.isEmpty()) found = fontlist->findItems(QStringLiteral("Arial"), Qt::MatchExactly);
    if (!found.isEmpty())
        fontlist->setCurrentItem(found.first());
    else if (fontlist->count() > 0)
        fontlist->setCurrentRow(0);
    ShowFontDemo();
    FillPages();
}

QWidget* Tprofeditfm::BuildCaptionsPage() {
    auto* page = new QWidget;
    auto* jgroupbox3 = new TLangGroupBox(kCaptionsGroupText, page);
    auto* jgroupbox4 = new TLangGroupBox(kFamilyGroupText, page);
    auto* persons = new QVBoxLayout(jgroupbox3);
    for (int i = 0; i < 6; ++i) {
        // The first five fields go in the upper group and the sixth in the family group. Index i
        // holds caption i + 1, so vtext[5] is named vtext6 and edits caption 6.
        vtext[i] = new QLineEdit(i < 5 ? static_cast<QWidget*>(jgroupbox3) : jgroupbox4);
        vtext[i]->setObjectName(QStringLiteral("vtext%1").arg(i + 1));
        vtext[i]->setMaxLength(kMaxCaptionLength);
        if (i < 5) persons->addWidget(vtext[i]);
    }
    (new QVBoxLayout(jgroupbox4))->addWidget(vtext[5]);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(jgroupbox3);
    layout->addWidget(jgroupbox4);
    layout->addStretch();
    return page;
}

QWidget* Tprofeditfm::BuildDisplayPage() {
    auto* page = new QWidget;
    listid = new TLangCheckBox(kRecordNumbersText, page);
    listid->setObjectName(QStringLiteral("listid"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(listid);
    layout->addStretch();
    return page;
}

QWidget* Tprofeditfm::BuildDatesPage() {
    auto* page = new QWidget;
    dates = new QComboBox(page);
    dates->setObjectName(QStringLiteral("dates"));
    // The row number is itself the format number that TakeOver stores, so entries must not be
    // sorted or left out.
    for (int i = 0; i < kDateFormats; ++i) dates->addItem(QStringLiteral("    ") + LangQ(kFirstDateFormatText + i));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(dates);
    layout->addStretch();
    return page;
}

QWidget* Tprofeditfm::BuildOpenPage() {
    auto* page = new QWidget;
    auto* jgroupbox1 = new TLangGroupBox(kSavingGroupText, page);
    alwayssave = new TLangCheckBox(kAlwaysSaveText, jgroupbox1);
    alwayssave->setObjectName(QStringLiteral("alwayssave"));
    autosavenum = new QLineEdit(jgroupbox1);
    autosavenum->setObjectName(QStringLiteral("autosavenum"));
    autosavenum->setMaximumWidth(60);
    auto* saving = new QGridLayout(jgroupbox1);
    saving->addWidget(alwayssave, 0, 0, 1, 3);
    saving->addWidget(new TLangLabel(kAutoSaveText, jgroupbox1), 1, 0);
    saving->addWidget(autosavenum, 1, 1);
    saving->addWidget(new TLangLabel(kAutoSaveUnitText, jgroupbox1), 1, 2);
    saving->setColumnStretch(2, 1);

    auto* jgroupbox2 = new TLangGroupBox(kOpeningGroupText, page);
    autofetch = new TLangCheckBox(kAutoOpenText, jgroupbox2);
    autofetch->setObjectName(QStringLiteral("autofetch"));
    autofetchname = new QLineEdit(jgroupbox2);
    autofetchname->setObjectName(QStringLiteral("autofetchname"));
    autofetchname->setMaxLength(kMaxAutoOpenLength);
    autoseek = new TLangButton(kBrowseText, jgroupbox2);
    connect(autoseek, &QPushButton::clicked, this, &Tprofeditfm::ChooseAutoOpenFile);
    auto* opening = new QGridLayout(jgroupbox2);
    opening->addWidget(autofetch, 0, 0, 1, 2);
    opening->addWidget(autofetchname, 1, 0);
    opening->addWidget(autoseek, 1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(jgroupbox1);
    layout->addWidget(jgroupbox2);
    layout->addStretch();
    return page;
}

QWidget* Tprofeditfm::BuildLanguagePage() {
    auto* page = new QWidget;
    langlist = new QListWidget(page);
    langlist->setObjectName(QStringLiteral("langlist"));
    newlangbut = new QPushButton(QStringLiteral("If your language is missing, click here"), page);
    connect(newlangbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kNewLanguageHelp); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new TLangLabel(kLanguageLabelText, page));
    layout->addWidget(langlist, 1);
    layout->addWidget(newlangbut, 0, Qt::AlignLeft);
    return page;
}

QWidget* Tprofeditfm::BuildButtonsPage() {
    auto* page = new QWidget;
    availbuts = ButtonList("availbuts", page);
    usedbuts = ButtonList("usedbuts", page);
    butright = ArrowButton(Qt::RightArrow, "butright", page);
    butleft = ArrowButton(Qt::LeftArrow, "butleft", page);
    butup = ArrowButton(Qt::UpArrow, "butup", page);
    butdown = ArrowButton(Qt::DownArrow, "butdown", page);
    // Both arrows share MoveButton with the lists exchanged; it tells the direction by checking
    // whether the target is usedbuts.
    connect(butright, &QToolButton::clicked, this, [this] { MoveButton(availbuts, usedbuts); });
    connect(butleft, &QToolButton::clicked, this, [this] { MoveButton(usedbuts, availbuts); });
    connect(butup, &QToolButton::clicked, this, [this] { ExchangeUsedButton(-1); });
    connect(butdown, &QToolButton::clicked, this, [this] { ExchangeUsedButton(1); });

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(butright);
    moves->addWidget(butleft);
    moves->addStretch();
    auto* order = new QVBoxLayout;
    order->addStretch();
    order->addWidget(butup);
    order->addWidget(butdown);
    order->addStretch();
    auto* layout = new QGridLayout(page);
    layout->addWidget(new TLangLabel(kAvailableText, page), 0, 0);
    layout->addWidget(new TLangLabel(kUsedText, page), 0, 2);
    layout->addWidget(availbuts, 1, 0);
    layout->addLayout(moves, 1, 1);
    layout->addWidget(usedbuts, 1, 2);
    layout->addLayout(order, 1, 3);
    return page;
}

QWidget* Tprofeditfm::BuildSymbolsPage() {
    auto* page = new QWidget;
    prefgrid = new QTableWidget(kSymbolRows, 2, page);
    prefgrid->setObjectName(QStringLiteral("prefgrid"));
    prefgrid->horizontalHeader()->hide();
    prefgrid->verticalHeader()->hide();
    prefgrid->setColumnWidth(0, 80 * 2);
    prefgrid->setColumnWidth(1, 40);
    prefgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fixprefix = new QListWidget(page);
    fixprefix->setObjectName(QStringLiteral("fixprefix"));
    fixprefix->setMaximumWidth(60);
    copyprefix = ArrowButton(Qt::LeftArrow, "copyprefix", page);
    connect(copyprefix, &QToolButton::clicked, this, &Tprofeditfm::CopyFixedSymbol);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(prefgrid, 1);
    layout->addWidget(copyprefix);
    layout->addWidget(fixprefix);
    return page;
}

QWidget* Tprofeditfm::BuildToolsPage() {
    auto* page = new QWidget;
    switchnamebut = new TLangButton(kSwitchNamesText, page);
    resettoorgbut = new TLangButton(kResetText, page);
    connect(switchnamebut, &QPushButton::clicked, this, &Tprofeditfm::SwitchNames);
    connect(resettoorgbut, &QPushButton::clicked, this, &Tprofeditfm::ResetToShipped);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(switchnamebut, 0, Qt::AlignLeft);
    layout->addWidget(resettoorgbut, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

QWidget* Tprofeditfm::BuildFontPage() {
    auto* page = new QWidget;
    fontlist = new QListWidget(page);
    fontlist->setObjectName(QStringLiteral("fontlist"));
    fontdemo = new QLabel(page);
    fontdemo->setObjectName(QStringLiteral("fontdemo"));
    fontdemo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fontdemo->setMinimumHeight(60);
    fontdemo->setAlignment(Qt::AlignCenter);
    // The demo label is created before this connection because the slot writes to it, and the slot
    // already runs when the constructor selects the current font.
    connect(fontlist, &QListWidget::currentRowChanged, this, &Tprofeditfm::ShowFontDemo);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(fontlist, 1);
    layout->addWidget(fontdemo, 1);
    return page;
}

// Runs at construction and again after a reset, so each step must replace what is there and not
// add to it. Anything typed but not yet taken over is overwritten in the fields it sets.
void Tprofeditfm::FillPages() {
    const tprofile& profile = Profile();
    autofetchname->setText(ToQ(profile.AutoOpenName()));
    autosavenum->setText(QString::number(profile.AutoSaveCount()));
    alwayssave->setChecked(profile.AlwaysSave());
    autofetch->setChecked(profile.AutoOpenFlag());
    for (int row = 0; row < kSymbolRows; ++row) {
        auto* label = new QTableWidgetItem(SymbolRowLabel(db_, row));
        // Only the label column is locked; the symbol in column 1 can be typed directly or copied
        // from the fixed list.
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        // setItem deletes the item that was in the cell, so refilling the grid leaks nothing.
        prefgrid->setItem(row, 0, label);
        prefgrid->setItem(row, 1, new QTableWidgetItem(ToQ(profile.FieldSymbol(row))));
    }
    // Gives the copy arrow a target row from the start.
    prefgrid->setCurrentCell(0, 1);
    for (int i = 0; i < 6; ++i) vtext[i]->setText(ToQ(db_.Header.Caption(i + 1)));
    listid->setChecked(profile.ShowRecordNumbers());
    const std::string language = profile.ProfileString(1);
    // If no listed file has the stored name, the selection stays as it was.
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].fileName == language) langlist->setCurrentRow(static_cast<int>(i));
    // Keeps the row valid whatever number is stored: 12 would show as row 9. TakeOver would then
    // find that 9 differs from 12, store 9 and mark the database as modified.
    dates->setCurrentIndex(std::clamp(profile.DateFormat(), 0, kDateFormats - 1));
    FillButtonLists();
}

void Tprofeditfm::FillButtonLists() {
    const ToolbarChoice choice = SplitToolbarButtons(Profile(), toolbarTags_);
    // clear() deletes the old entries, so both lists are rebuilt from the profile, and moves not
    // yet stored are dropped.
    usedbuts->clear();
    availbuts->clear();
    for (int32_t tag : choice.used) usedbuts->addItem(ButtonEntry(tag));
    for (int32_t tag : choice.available) availbuts->addItem(ButtonEntry(tag));
}

std::vector<int32_t> Tprofeditfm::UsedButtons() const {
    std::vector<int32_t> tags;
    for (int row = 0; row < usedbuts->count(); ++row) tags.push_back(usedbuts->item(row)->data(kTagRole).toInt());
    return tags;
}

// butright puts the button at the end of the toolbar; butleft takes it back among the available ones.
void Tprofeditfm::MoveButton(QListWidget* from, QListWidget* to) {
    // The row is read before takeItem, which shifts the list's current row itself.
    const int row = from->currentRow();
    if (row < 0) return;
    // The limit applies only when adding to the toolbar; taking a button off is possible even when
    // all slots are used.
    if (to == usedbuts && usedbuts->count() >= kToolbarSlots) return;
    // takeItem removes the entry without deleting it and hands over its ownership, which addItem
    // passes to the other list.
    to->addItem(from->takeItem(row));
    to->setCurrentRow(to->count() - 1);
    // Selects the entry that moved up into the gap, so repeated clicks move one button after
    // another. Taking row 4 of five leaves four, and min(4, 3) selects row 3; when the list
    // becomes empty the result is -1, no selection.
    from->setCurrentRow(std::min(row, from->count() - 1));
}

// A step of -1 moves the button up and 1 moves it down; a move past either end does nothing.
void Tprofeditfm::ExchangeUsedButton(int step) {
    const int row = usedbuts->currentRow();
    const int other = row + step;
    if (row < 0 || other < 0 || other >= usedbuts->count()) return;
    QListWidgetItem* item = usedbuts->takeItem(row);
    // Once the entry is out, inserting at `other` is right in both directions. Moving row 2 down:
    // old row 3 slides to 2, and the entry goes in at 3, just behind it.
    usedbuts->insertItem(other, item);
    usedbuts->setCurrentRow(other);
}

void Tprofeditfm::CopyFixedSymbol() {
    const int row = prefgrid->currentRow();
    if (row < 0 || !fixprefix->currentItem()) return;
    // Writes to column 1 even when the current cell is the label beside it.
    prefgrid->item(row, 1)->setText(fixprefix->currentItem()->text());
}

void Tprofeditfm::ShowFontDemo() {
    // There is no current item when no font family is installed.
    if (!fontlist->currentItem()) return;
    const QString family = fontlist->currentItem()->text();
    QFont font(family);
    font.setPointSize(14);
    fontdemo->setFont(font);
    fontdemo->setText(family);
}

void Tprofeditfm::ChooseAutoOpenFile() {
    // The dialog starts in the folder of the file entered now; cancelling returns an empty string
    // and keeps the old name.
    const QString file = QFileDialog::getOpenFileName(this, QString(), QFileInfo(autofetchname->text()).absolutePath(),
                                                      QStringLiteral("Kinreed data (*.ge6)"));
    if (!file.isEmpty()) autofetchname->setText(PathToQ(PathFromQ(file).substr(0, kMaxAutoOpenLength)));
}

void Tprofeditfm::SwitchNames() {
    // Changes the database right away and does not wait for the window to close.
    SwapFirstAndLastNames(db_);
    UI().ShowMessage({}, LangText(kNamesSwitchedText));
}

void Tprofeditfm::ResetToShipped() {
    ResetProfileToShipped(Profile());
    // The widgets must be reloaded after the reset, or TakeOver would write the earlier flags,
    // symbols and toolbar buttons back over the shipped ones on closing.
    FillPages();
}

// The Close button, Escape and the window's close box all end here, so the settings are stored
// whichever way the window is left; `result` makes no difference. TakeOver comes first so that the
// values are in place when exec() returns.
void Tprofeditfm::done(int result) {
    TakeOver();
    QDialog::done(result);
}

// Relies on FillPages having run, since it reads the symbol cells without checking that they
// exist.
void Tprofeditfm::TakeOver() {
    tprofile& profile = Profile();
    profile.SetOptionFlag(2, alwayssave->isChecked());
    profile.SetOptionFlag(3, autofetch->isChecked());
    profile.SetAutoOpenName(FromQ(autofetchname->text()).substr(0, kMaxAutoOpenLength));
    int count = 0;
    // The setting is a 16-bit word, so the range is checked before the cast. 32767 is accepted,
    // while 40000, a negative number or text that doesn't parse leaves the old count unchanged.
    if (ParseInt(FromQ(autosavenum->text()), count) && count >= 0 && count <= INT16_MAX)
        profile.SetSettingWord(6, static_cast<int16_t>(count));

    const int format = dates->currentIndex();
    // Storing only a real change keeps a visit to this window from marking the database as
    // modified.
    if (format >= 0 && format != profile.DateFormat()) {
        profile.SetDateFormat(format);
        db_.Modified = true;
    }
    for (int i = 0; i < 6; ++i) {
        // The field's limit counts characters before conversion, so the converted string is cut
        // once more.
        const std::string caption = FromQ(vtext[i]->text()).substr(0, kMaxCaptionLength);
        // The comparison uses the cut text, the same form that is stored, so an unchanged caption
        // does not set Modified.
        if (caption == db_.Header.Caption(i + 1)) continue;
        db_.Header.SetCaption(i + 1, caption);
        db_.Modified = true;
    }

    profile.SetOptionFlag(7, listid->isChecked());
    const int language = langlist->currentRow();
    // A row of -1, meaning nothing selected, keeps the stored language.
    if (language >= 0 && language < static_cast<int>(languages_.size()))
        profile.SetProfileString(1, languages_[static_cast<size_t>(language)].fileName);
    if (fontlist->currentItem()) profile.SetProfileString(4, FromQ(fontlist->currentItem()->text()));

    // The order of usedbuts is passed on as the order of the buttons.
    StoreToolbarButtons(profile, UsedButtons());
    for (int row = 0; row < kSymbolRows; ++row)
        profile.SetFieldSymbol(row, StoredFieldSymbol(FromQ(prefgrid->item(row, 1)->text())));
}

void RegisterSettingsWindow() {
    RegisterWindow(QStringLiteral("Tprofeditfm"), [](QWidget* owner, int) {
        // With an owner that is not the main window the cast gives null: the settings still open,
        // but with all tags zero and no toolbar to lay out afterwards.
        auto* mainWindow = dynamic_cast<TMainform_f*>(owner);
        const std::array<int32_t, kToolbarSlots> tags =
            mainWindow ? mainWindow->CollectToolbarTags() : std::array<int32_t, kToolbarSlots>{};
        {
            // exec() returns only after done() has stored the settings, and the inner block
            // destroys the dialog before the toolbar is laid out.
            Tprofeditfm window(owner, DB(), tags);
            window.exec();
        }
        // Must follow exec(), because the new button choice is not in the profile until then.
        if (mainWindow) mainWindow->ApplyToolbarLayout();
    });
}

}  // namespace kinreed
