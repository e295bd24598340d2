/*
 * Builds the main window and carries out its commands. Toolbar buttons and menu items hand
 * themselves to buttonclick, and RunCommand picks the action by Tag, then refreshes the status
 * panel. The constructor's order matters: toolbar, menu and status panel have to exist before the
 * first layout, and FormCreate comes last because it fills the title, the recent entries and the
 * counts. Database and profile are reached through DB() and Profile(), so the window keeps little
 * state of its own: the Ctrl flag and the closing flag, which closeEvent sets at its end.
 */
#include "app/mainform.h"

#include <QDir>
#include <QFileInfo>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "app/aboutbox.h"
#include "app/databasedialogs.h"
#include "app/dbinfo.h"
#include "app/helpviewer.h"
#include "app/mainartwork.h"
#include "app/profile.h"
#include "app/shortcuts.h"
#include "app/today.h"
#include "app/toolbarglyphs.h"
#include "app/version.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/validation.h"
#include "entry/picturelibrary.h"

namespace kinreed {

namespace {

constexpr int kMainWindowSlot = 1;
// Has to equal the array size in CollectToolbarTags' return type, and is also the number of
// profile slots that the layout reads.
constexpr int kButtonSlots = 41;
constexpr int kButtonWidth = 65, kButtonHeight = 45;
constexpr int kGlyphSize = 24;
constexpr double kCaptionScale = 0.9, kSmallestCaptionPoints = 6.0;
constexpr int kCaptionMargin = 4;
constexpr int kSmallestWidth = 600, kSmallestHeight = 440;
constexpr int kStatusHeight = 24, kStatusFieldWidth = 100;
// Has to match what BuildMenu adds, as ApplyLanguage leaves items beyond this number without a
// text. Menus 600, 610, 628, 623 and 632 and commands 620, 621, 660, 662 and 631 make ten.
constexpr int kTopLevelItems = 10;
// An index into the File menu, separators included: 601 is at 0, 605 at 11, and separators are at
// 12 and 13. Entries put in at 13 thus stand between the two separators, with 607 still last.
// Adding or removing an item before them means changing this number.
constexpr int kRecentPosition = 13, kRecentEntries = 4;
constexpr size_t kFileNameLength = 120, kRecentEntryLength = 128;
constexpr int kPersonsText = 69, kFamiliesText = 95, kChangedText = 128;

// The toolbar's buttons in the panel's order, by Tag.
constexpr int kToolbarTags[] = {460, 461, 462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472,
                                473, 474, 475, 476, 477, 650, 651, 652, 653, 654, 655, 656};
// The buttons whose press records whether Ctrl was held (the Ctrl flag).
constexpr int kCtrlFlagTags[] = {460, 466, 467, 650, 651, 652, 653, 654, 655, 656};

// The client area, tiled with the background picture.
class TiledArea : public QWidget {
public:
    explicit TiledArea(QWidget* parent) : QWidget(parent), tile_(BackgroundTile()) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Tiles start at the top left corner, and those that cross the right or lower edge are cut
        // off by the painter.
        for (int y = 0; y < height(); y += tile_.height())
            for (int x = 0; x < width(); x += tile_.width()) painter.drawPixmap(x, y, tile_);
    }

private:
    QPixmap tile_;
};

QLabel* Picture(const QPixmap& pixmap, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->resize(pixmap.size());
    return label;
}

std::string CutTo(std::string text, size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

}  // namespace

TMainform_f::TMainform_f(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), client_(new TiledArea(this)) {
    new ShortCutHandler(this);
    setCentralWidget(client_);
    Image1 = Picture(TreePicture(), client_);
    Image2 = Picture(PortraitPicture(), client_);
    Image3 = Picture(NamePicture(), client_);
    verslabel = new QLabel(QString::fromLatin1(kVersionText), client_);
    QFont versionFont = verslabel->font();
    versionFont.setBold(true);
    verslabel->setFont(versionFont);
    verslabel->setStyleSheet(QStringLiteral("color: #1F3F6B;"));
    verslabel->adjustSize();
    BuildToolbar();
    BuildMenu();
    BuildStatusPanel();
    // A resize of client_ leads to FormResize, which uses both panels, the pictures and the
    // version label, so the filter goes in after all of them exist.
    client_->installEventFilter(this);
    setMinimumSize(kSmallestWidth, kSmallestHeight);

    ApplyToolbarLayout();
    RefreshFieldSymbols(Profile());
    RebuildTodayText();
    RestoreWindowBounds(this, kMainWindowSlot);
    DB().CurrentGridRow = 0;
    RebuildRecentMenu();
    FormCreate(arguments);
}

void TMainform_f::BuildToolbar() {
    auto* panel = new QFrame(client_);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    Panel1 = panel;
    for (int tag : kToolbarTags) {
        auto* button = new TLangBitBtn(tag, Panel1);
        button->SetGlyphAbove(true);
        button->setIcon(ToolbarGlyph(tag));
        button->setIconSize(QSize(kGlyphSize, kGlyphSize));
        button->setToolTip(WithoutMnemonic(button->text()));
        button->setFixedSize(kButtonWidth, kButtonHeight);
        button->setFocusPolicy(Qt::TabFocus);
        // The lambda keeps the button itself, because the clicked signal does not tell which one
        // was pressed.
        connect(button, &QToolButton::clicked, this, [this, button] { buttonclick(button); });
        buttons_.append(button);
    }
    FitToolbarCaptions();
    // ToolbarButton returns nullptr for an unknown Tag, so each Tag in this list must also stand
    // in kToolbarTags.
    for (int tag : kCtrlFlagTags) ToolbarButton(tag)->installEventFilter(this);
}

// One font for all captions, the largest up to a little below the window's font in which every caption fits its button.
void TMainform_f::FitToolbarCaptions() {
    QFont captionFont = font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * kCaptionScale);
    const auto allFit = [this](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        for (const TLangBitBtn* button : buttons_)
            if (metrics.horizontalAdvance(WithoutMnemonic(button->text())) > kButtonWidth - kCaptionMargin) return false;
        return true;
    };
    // Goes down in quarter points until all captions fit in 61 of the 65 pixels. A window font of
    // 9 points starts at 8.1, then 7.85, 7.6 and so on; from 6.1 the last step gives 5.85 and ends
    // the search, even if a caption is still too wide.
    while (captionFont.pointSizeF() > kSmallestCaptionPoints && !allFit(captionFont))
        captionFont.setPointSizeF(captionFont.pointSizeF() - 0.25);
    for (TLangBitBtn* button : buttons_) button->setFont(captionFont);
}

void TMainform_f::BuildMenu() {
    MainMenu1 = new TLangMainMenu(this);
    // The menu bar's Tag is a count, not a text number, and ApplyLanguage below reads it.
    SetTag(MainMenu1, kTopLevelItems);
    const auto items = [this](QMenu* menu, std::initializer_list<int> tags) {
        for (int tag : tags) {
            QAction* item = AddMenuItem(menu, tag);
            if (tag != kSeparatorTag) connect(item, &QAction::triggered, this, [this, item] { buttonclick(item); });
        }
    };
    const auto command = [this](int tag) {
        QAction* item = MainMenu1->AddCommand(tag);
        connect(item, &QAction::triggered, this, [this, item] { buttonclick(item); });
    };
    items(MainMenu1->AddMenu(600), {601, 602, 603, 604, 626, 609, 599, 609, 608, 609, 606, 605, 609, 609, 607});
    items(MainMenu1->AddMenu(610), {611, 612, 613, 614, 615, 616, 609, 1600, 1601, 1604});
    command(620);
    command(621);
    command(660);
    command(662);
    items(MainMenu1->AddMenu(628), {637, 638, 639});
    items(MainMenu1->AddMenu(623), {624, 625, 627});
    command(631);
    items(MainMenu1->AddMenu(632), {633, 634, 636});
    // Items are created with empty texts, so this has to follow the last one. The recent entries
    // are added later and bring their own captions.
    MainMenu1->ApplyLanguage();
    setMenuBar(MainMenu1);
}

void TMainform_f::BuildStatusPanel() {
    auto* panel = new QFrame(client_);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    Panel2 = panel;
    const auto field = [this]() {
        auto* label = new QLabel(Panel2);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(kStatusFieldWidth);
        label->setContentsMargins(4, 0, 4, 0);
        return label;
    };
    numpers = field();
    numfams = field();
    changestat = new QLabel(Panel2);
    QFont bold = changestat->font();
    bold.setBold(true);
    changestat->setFont(bold);
    changestat->setStyleSheet(QStringLiteral("color: red;"));
    auto* layout = new QHBoxLayout(Panel2);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(numpers);
    layout->addWidget(numfams);
    layout->addSpacing(8);
    // The stretch gives this label all the width that the two fixed fields leave.
    layout->addWidget(changestat, 1);
}

TLangBitBtn* TMainform_f::ToolbarButton(int tag) const {
    for (TLangBitBtn* button : buttons_)
        if (button->Tag() == tag) return button;
    return nullptr;
}

// Relies on BuildMenu adding menu 600 before all other top-level items.
QMenu* TMainform_f::FileMenu() const { return MainMenu1->actions().first()->menu(); }

std::array<int32_t, 41> TMainform_f::CollectToolbarTags() const {
    // The braces zero the array: the 25 buttons fill places 0 to 24, and 25 to 40 stay 0.
    std::array<int32_t, kButtonSlots> tags{};
    for (qsizetype i = 0; i < buttons_.size() && i < kButtonSlots; ++i) tags[static_cast<size_t>(i)] = buttons_[i]->Tag();
    return tags;
}

void TMainform_f::ApplyToolbarLayout() {
    // Hidden buttons are passed over by Tab; the shown ones follow the slot order.
    for (TLangBitBtn* button : buttons_) button->hide();
    int shown = 0;
    for (int slot = 0; slot < kButtonSlots; ++slot)
        if (Profile().ButtonSlot(slot) > 0) ++shown;
    const int w = kButtonWidth, h = kButtonHeight;
    // At least one column, because the next line divides by it; a panel narrower than 69 pixels
    // would give 0. With a width of 600 there are 9 columns, so 25 buttons need 3 rows and the
    // panel becomes 3 * 46 + 3 = 141 high.
    const int columns = std::max(1, (Panel1->width() - 4) / w);
    const int rows = shown / columns + (shown % columns > 0 ? 1 : 0);
    // Rows end at c * w + 4; the panel itself keeps the window's width, as a panel along the top does.
    const int panelWidth = columns * w + 4;
    Panel1->resize(Panel1->width(), rows * (h + 1) + 3);

    int x = 2, y = 2;
    QWidget* previous = nullptr;
    for (int slot = 0; slot < kButtonSlots; ++slot) {
        TLangBitBtn* button = Profile().ButtonSlot(slot) > 0 ? ToolbarButton(Profile().ButtonSlot(slot)) : nullptr;
        // An empty slot, or one whose Tag belongs to no button, takes no place in the row.
        if (!button) continue;
        button->move(x, y);
        button->show();
        if (previous) setTabOrder(previous, button);
        previous = button;
        x += w;
        // With 9 columns panelWidth is 589 and the limit 522. The ninth button stands at exactly
        // 522 and still fits; after it x is 587, and the next row begins.
        if (x > panelWidth - w - 2) {
            y += h + 1;
            x = 2;
        }
    }
}

void TMainform_f::FormResize() {
    // The width has to be set first, since ApplyToolbarLayout works out its columns from it and
    // then sets the height.
    Panel1->resize(client_->width(), Panel1->height());
    ApplyToolbarLayout();
    Panel2->setGeometry(0, client_->height() - kStatusHeight, client_->width(), kStatusHeight);
    // Half of the whole window, not of client_. At 600 x 440 this gives 300 and 220, so the tree
    // goes to (370, 130) and the name to (126, 180).
    const int W = width() / 2, H = height() / 2;
    Image1->move(W + 70, H - 90);
    Image2->move(W - 230, H);
    Image3->move(W - 174, H - 40);
    verslabel->move(W - 100, H + 90);
    // In a small window the panels and pictures overlap: a toolbar of three rows is 141 high,
    // while the tree may start at y 130. Raising the panels keeps them in front.
    Panel1->raise();
    Panel2->raise();
}

void TMainform_f::RefreshStatus() {
    // closeEvent has emptied the index by then, so the counts would no longer describe the
    // database.
    if (closing_) return;
    // Number and text are joined directly, so a space between them has to come from the language
    // text.
    numpers->setText(QString::number(DB().Index.Count()) + LangQ(kPersonsText));
    numfams->setText(QString::number(DB().FamiliesInUse()) + LangQ(kFamiliesText));
    changestat->setText(DB().Modified ? LangQ(kChangedText) : QString());
}

void TMainform_f::RebuildRecentMenu() {
    QMenu* file = FileMenu();
    for (int i = 0; i < kRecentEntries; ++i) {
        const QList<QAction*> items = file->actions();
        // Removing an entry moves the next one up to the same position, so the index stays put.
        // The Tag check stops at the separator when there are fewer than four entries.
        if (items.size() <= kRecentPosition || TagOf(items[kRecentPosition]) != kRunTimeItemTag) break;
        file->removeAction(items[kRecentPosition]);
        // removeAction just takes the item out of the menu; the object itself has to be deleted
        // separately.
        delete items[kRecentPosition];
    }
    int count = 0;
    for (int entry = 1; entry <= kRecentEntries; ++entry)
        if (!Profile().RecentDatabase(entry).empty()) ++count;
    // Each item goes in at the same position and pushes the earlier ones down, so 3, 2, 1 are
    // inserted to read 1, 2, 3. Entries 1 to count are used, which requires the filled ones to
    // come first in the profile.
    for (int k = count; k >= 1; --k) {
        auto* item = new QAction(QStringLiteral("&%1 ").arg(k) + PathToQ(Profile().RecentDatabase(k)), file);
        SetTag(item, kRunTimeItemTag);
        connect(item, &QAction::triggered, this, [this, item] { buttonclick(item); });
        file->insertAction(file->actions().value(kRecentPosition), item);
    }
}

void TMainform_f::FormCreate(const QStringList& arguments) {
    // Comes before any opening, so that there is an empty database to show when no argument is
    // given and the automatic flag is off.
    NewDatabase(DB());
    // An argument takes precedence over the automatic database, and a failure to open it does not
    // fall back to that one.
    if (!arguments.isEmpty()) {
        // The recent list must still find the file when the program starts from another folder.
        const QString absolute = QFileInfo(arguments.first()).absoluteFilePath();
        DB().CurrentFileName = CutTo(PathFromQ(QDir::toNativeSeparators(absolute)), kFileNameLength);
        if (OpenDatabase(DB())) RebuildRecentMenu();
    } else if (Profile().AutoOpenFlag()) {
        OpenAutoDatabase(DB());
    }
    setWindowTitle(PathToQ(DB().CurrentFileName));
    UI().SetBusyCursor(false);
    RefreshStatus();
}

void TMainform_f::CaptionUpdate() {
    setWindowTitle(PathToQ(DB().CurrentFileName));
    RefreshStatus();
}

// The sender goes along with its Tag because all recent entries share Tag 999, and just the item
// itself tells which file is meant.
void TMainform_f::buttonclick(QObject* sender) { RunCommand(TagOf(sender), sender); }

// The commands that replace or save the database first check the lists, and those
// that replace it offer to save the changes; a failed check or Cancel stops them.
void TMainform_f::RunCommand(int tag, const QObject* sender) {
    const auto guarded = [] { return CheckListIntegrity(DB()); };
    const auto saveQuestionAllows = [] { return AskSaveChanges(DB()) != Answer::Cancel; };
    // Where two Tags share a case, one belongs to a toolbar button and the other to a menu item. A
    // case that breaks goes on to RefreshStatus at the end; one that returns skips it.
    switch (tag) {
        case 460:
        case 607:
            // closeEvent does its own list check and asks about saving, so neither is done here.
            close();
            return;
        case 461:
        case 601:
            if (!guarded()) return;
            StopValidation();
            if (!saveQuestionAllows()) return;
            NewDatabase(DB());
            CaptionUpdate();
            StartValidationTimer();
            break;
        case 462:
        case 602: {
            if (!guarded() || !saveQuestionAllows()) return;
            const QString chosen = AskOpenDatabaseName(this);
            if (!chosen.isEmpty()) {
                // OpenDatabase is given no file name of its own, so the name has to be in the
                // database before the call.
                DB().CurrentFileName = CutTo(PathFromQ(chosen), kFileNameLength);
                if (OpenDatabase(DB())) RebuildRecentMenu();
            }
            CaptionUpdate();
            break;
        }
        case 463:
        case 603:
            if (!guarded()) return;
            SaveDatabase(DB());
            break;
        case 464:
        case 604:
            if (!guarded()) return;
            SaveDatabaseAs(DB());
            CaptionUpdate();
            break;
        case 465:
        case 626: {
            Tdbinfo_f info(DB(), this);
            info.exec();
            break;
        }
        case 466:
        case 611:
            // The menu item shares this case, so it too follows the flag left by the latest mouse
            // press on one of the kCtrlFlagTags buttons.
            if (ctrlFlag_) {
                OpenCommandWindow("Tpedit_f");
            } else {
                OpenCommandWindow("Tpersonedit");
                StartValidationTimer();
            }
            break;
        case 467:
        case 614:
            OpenCommandWindow(ctrlFlag_ ? "Tdbvalid_f" : "Tvalid_dat");
            break;
        case 468:
        case 615:
            OpenCommandWindow("Tpcompare_f");
            break;
        case 469:
        case 612:
            OpenCommandWindow("Tfamilyedit");
            StartValidationTimer();
            break;
        case 470:
        case 613:
            OpenCommandWindow("Tdata_find");
            break;
        case 471:
        case 620:
            OpenCommandWindow("Ttreesetup");
            break;
        case 472:
        case 621:
            OpenCommandWindow("Tstatstup_f");
            break;
        case 473:
        case 660:
            OpenCommandWindow("Tlistsetup");
            break;
        case 474:
        case 627:
            OpenCommandWindow("Tdesigner_f");
            break;
        case 475:
        case 631:
            OpenCommandWindow("Tcalendar_f");
            break;
        case 476:
        case 624:
            OpenCommandWindow("Tprofeditfm");
            RefreshFieldSymbols(Profile());
            break;
        case 477:
        case 633:
            ShowHelpTopic(0);
            break;
        case 599:
        case 653:
            OpenCommandWindow("Tdbmerge_f");
            break;
        case 605:
        case 652:
            OpenCommandWindow("Texport_f");
            break;
        case 606:
        case 651:
            if (!guarded() || !saveQuestionAllows()) return;
            // Stopped after both questions, so a failed check or Cancel leaves the background
            // check as it was.
            StopValidation();
            OpenCommandWindow("Timport_f");
            CaptionUpdate();
            StartValidationTimer();
            break;
        case 608:
        case 650:
            OpenCommandWindow("Tdiskback_f");
            setWindowTitle(PathToQ(DB().CurrentFileName));
            break;
        case 616:
        case 654:
            OpenCommandWindow("Tcommnanc_f");
            break;
        case 625:
        case 655:
            OpenCommandWindow("Tdateconv_f");
            break;
        case 634:
            ShowHelpTopic(1);
            break;
        case 636: {
            TAboutBox_f about(this);
            about.exec();
            break;
        }
        // The picture library's dialogs share this program's cursor, so no hourglass goes up over
        // them; the library was loaded at start-up, so nothing is to be waited for before they show.
        case 637:
            PictureCommand(1, this);
            break;
        case 638:
        case 656:
            PictureCommand(4, this);
            break;
        case 639:
            PictureCommand(3, this);
            break;
        case 662:
            OpenCommandWindow("Tmakehtml_f");
            break;
        case kRunTimeItemTag:
            if (!guarded() || !saveQuestionAllows()) return;
            OpenRecentDatabase(sender);
            CaptionUpdate();
            break;
        case 1600:
            // Three menu items open the same window class, and the argument, 1 to 3, tells them
            // apart; the other commands pass the default 0.
            OpenCommandWindow("Tcdated_f", 1);
            break;
        case 1601:
            OpenCommandWindow("Tcdated_f", 2);
            break;
        case 1604:
            OpenCommandWindow("Tcdated_f", 3);
            break;
        default:
            return;
    }
    RefreshStatus();
}

// The entry's caption is "&k " and the file name.
void TMainform_f::OpenRecentDatabase(const QObject* item) {
    // The cast holds because Tag 999 is given to the QAction items of RebuildRecentMenu and to
    // nothing else here.
    const QString caption = static_cast<const QAction*>(item)->text();
    // Drops the three characters in front: "&2 fam.gen" becomes "fam.gen". This works as long as
    // the entry number has one digit, which the limit of four entries ensures.
    const std::string name = CutTo(PathFromQ(caption.mid(3)), kRecentEntryLength);
    DB().CurrentFileName = CutTo(name, kFileNameLength);
    // Calling RebuildRecentMenu here would delete the item whose triggered signal is still being
    // handled.
    OpenDatabase(DB());
}

void TMainform_f::OpenCommandWindow(const char* windowClass, int argument) {
    // The window is chosen by a string, so the compiler does not notice a misspelt class name.
    OpenWindow(QString::fromLatin1(windowClass), this, argument);
}

void TMainform_f::closeEvent(QCloseEvent* event) {
    // A further close event after the first accepted one passes straight through, without asking
    // or saving again.
    if (closing_) {
        event->accept();
        return;
    }
    StopValidation();
    // A failed check skips the save question and the clearing, but the window still closes.
    if (CheckListIntegrity(DB())) {
        if (AskSaveChanges(DB()) == Answer::Cancel) {
            StartValidationTimer();  // the program goes on, and so does the background check
            event->ignore();
            return;
        }
        DB().Persons.Clear();
        DB().Families.Clear();
    }
    SaveWindowBounds(this, kMainWindowSlot);
    // Has to come before SaveProfileFile, or the changed string would not reach the file. String 1
    // is where the language dialog stores its choice.
    if (ctrlFlag_) Profile().SetProfileString(1, "none");
    SaveProfileFile(Profile());
    DB().Index.Clear();
    closing_ = true;
    event->accept();
}

bool TMainform_f::eventFilter(QObject* watched, QEvent* event) {
    // Follows client_ rather than the window, because the panels are laid out in the client area's
    // own size.
    if (watched == client_ && event->type() == QEvent::Resize) {
        FormResize();
    } else if (event->type() == QEvent::MouseButtonPress && watched != client_) {
        // afslutMouseDown: the Ctrl flag keeps the state of the latest press on these buttons.
        ctrlFlag_ = static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ControlModifier);
    }
    // The press is watched and not consumed, so the button still gets it. Its click follows on
    // release, when the flag is already set; a button worked from the keyboard leaves the flag
    // unchanged.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kinreed
