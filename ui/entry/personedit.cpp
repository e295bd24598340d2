/*
 * Builds and runs the dialog in which one person's record is shown, changed and stored. The
 * constructor builds the controls, connects them, sizes the window for its mode and fills the
 * boxes from the record that edited_ holds. Typed text stays in the boxes, marked by Qt's modified
 * flags and two flags of the class, until SavePerson gathers it and hands it to SavePersonEdits; a
 * picked source or shared note goes straight into the record. Exit, OK, New, Show, Print and the
 * buttons that open other windows run SavePerson first and stop when it returns false.
 * UpdateMarkers then brings icons, change date and enabled controls back in line with the record.
 */
#include "entry/personedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "app/today.h"
#include "app/toolbarglyphs.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "data/validation.h"
#include "entry/datebox.h"
#include "entry/doubleperson.h"
#include "entry/lastnames.h"
#include "entry/persednoname.h"
#include "entry/persgrid.h"
#include "entry/personeditevents.h"
#include "entry/personeditglyphs.h"
#include "entry/personeditnotes.h"
#include "entry/personeditrefs.h"
#include "entry/personedittexts.h"
#include "entry/personedityellow.h"
#include "entry/shareddropdown.h"
#include "reports/listparm.h"
#include "reports/personjob.h"
#include "entry/sharedrecordediting.h"

namespace kinreed {

namespace {

// Numbers of language texts, looked up through LangQ or handed to the language-aware labels and
// check box.
constexpr int kTextCaption = 126, kTextUnnamed = 127, kTextChangeDate = 1603;
constexpr int kTextFirstName = 711, kTextLastName = 712, kTextLiving = 205;
constexpr int kTextEvents = 911, kTextOtherData = 912, kTextNotes = 913, kTextPictures = 914, kTextYellow = 1655;
constexpr int kTagExit = 460, kTagHelp = 85, kTagNavigate = 204, kTagTree = 58, kTagFamily = 922, kTagDelete = 923,
              kTagPrint = 924, kTagOk = 925, kTagNew = 926, kTagShow = 927;
constexpr int kHelpContext = 10;
// The full and the compact editor keep their window bounds in separate slots, so the size of one
// does not disturb the other. ApplyMode and done must choose the slot by the same test.
constexpr int kFullSlot = 9, kCompactSlot = 11;
constexpr int kNameFontString = 4;
// Counted in the size of the full name: a name of one character such as "B" has size 1 and is
// replaced in the title by the unnamed text and the person's ID.
constexpr int kShortestShownName = 2;
constexpr int kHourglassTree = 3;

constexpr int kRecordPanelHeight = 277;
constexpr int kCompactHeight = 345;
constexpr int kFullWidth = 680, kFullHeight = 660, kCompactWidth = 680;
constexpr int kButtonColumnWidth = 110;
constexpr int kNameWidth = 200;

// The values are tab positions. The addTab calls in BuildRecordPanel and the content array in
// UpdateMarkers follow the same order; a page added or moved must change in all three places.
enum Page { kEventsPage, kOtherDataPage, kNotesPage, kPicturesPage, kYellowPage };

// Text colour is set together with the background, since a palette with light text would be hard
// to read on yellow.
void MakeYellow(QWidget* box) {
    QPalette yellow = box->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    yellow.setColor(QPalette::Text, Qt::black);
    box->setPalette(yellow);
}

}  // namespace

Tpersonedit::Tpersonedit(QWidget* owner, Database& db, tperson* person, int mode)
    : QDialog(owner), db_(db), mode_(mode) {
    setObjectName(QStringLiteral("personedit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    LastCreatedPerson() = 0;
    // The editor changes the lists without a lock.
    StopValidation();
    // Index 0 holds the plain glyph and index 1 the marked one, so UpdateMarkers can use a bool as
    // the index.
    for (int marked = 0; marked < 2; ++marked) {
        placeGlyphs_[marked] = PlaceGlyph(marked);
        sourceGlyphs_[marked] = SourceGlyph(marked);
        pageGlyphs_[marked] = PageGlyph(marked);
    }

    // The order matters: ConnectControls searches the finished widget tree for buttons and tests
    // grid, which BuildBottomPanel creates. The drop-down must exist before anything calls
    // HideList, which uses comgrid without a null test; ApplyMode and ShowPerson come last because
    // they work on the finished controls.
    BuildRecordPanel();
    BuildBottomPanel();
    comgrid = new SharedDropDown([this](int32_t record) { ListPicked(record); }, this);
    comgrid->setObjectName(QStringLiteral("comgrid"));
    ConnectControls();
    ApplyMode();
    SetHelpContext(this, kHelpContext);

    // In the two creating modes the person argument is ignored. In the others a null person leaves
    // the editor empty.
    if (mode_ == kNewMale || mode_ == kNewFemale)
        edited_.ShowNew();
    else
        edited_.Show(person);
    ShowPerson();
}

void Tpersonedit::BuildRecordPanel() {
    recordpanel = new QWidget(this);
    fname = new QLineEdit(recordpanel);
    fname->setObjectName(QStringLiteral("fname"));
    fname->setMaxLength(static_cast<int>(kEditorTextLimit));
    lname = new QComboBox(recordpanel);
    lname->setObjectName(QStringLiteral("lname"));
    lname->setEditable(true);
    // Enter must not append the typed name at the end of the list; RememberLastName puts new names
    // in at their sorted place instead.
    lname->setInsertPolicy(QComboBox::NoInsert);
    lname->lineEdit()->setMaxLength(static_cast<int>(kEditorTextLimit));
    for (const std::string& name : KnownLastNames(db_)) lname->addItem(ToQ(name));
    for (QWidget* box : {static_cast<QWidget*>(fname), static_cast<QWidget*>(lname)}) {
        MakeYellow(box);
        box->setFixedWidth(kNameWidth);
        // An empty setting leaves the box with its default font.
        const std::string face = Profile().ProfileString(kNameFontString);
        if (!face.empty()) {
            QFont font = box->font();
            font.setFamily(ToQ(face));
            box->setFont(font);
        }
    }
    auto* firstLabel = new TLangLabel(kTextFirstName, recordpanel);
    firstLabel->SetBuddy(fname);
    auto* lastLabel = new TLangLabel(kTextLastName, recordpanel);
    lastLabel->SetBuddy(lname);
    sexbut = new QToolButton(recordpanel);
    sexbut->setObjectName(QStringLiteral("sexbut"));
    sexbut->setIconSize(QSize(20, 20));
    sexbut->setFixedSize(28, 26);
    // Without focus the button is skipped by Tab, and a click on it leaves the cursor in the box
    // being typed in.
    sexbut->setFocusPolicy(Qt::NoFocus);
    livecheck = new TLangCheckBox(kTextLiving, recordpanel);
    livecheck->setObjectName(QStringLiteral("livecheck"));
    chdate = new QLabel(recordpanel);
    chdate->setObjectName(QStringLiteral("chdate"));

    eventspage = new TPersonEventsPage(db_);
    textspage = new TPersonTextsPage(db_);
    notespage = new TPersonNotesPage;
    // The pictures page gets a callback through which it can have the tab icons and enabled
    // controls brought up to date, since the pictures marker depends on the person's Refs.
    refspage = new TPersonRefsPage(db_, [this] { UpdateMarkers(); });
    yellowpage = new TPersonYellowPage;
    pages = new QTabWidget(recordpanel);
    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(eventspage, WithoutMnemonic(LangQ(kTextEvents)));
    pages->addTab(textspage, WithoutMnemonic(LangQ(kTextOtherData)));
    pages->addTab(notespage, WithoutMnemonic(LangQ(kTextNotes)));
    pages->addTab(refspage, WithoutMnemonic(LangQ(kTextPictures)));
    pages->addTab(yellowpage, WithoutMnemonic(LangQ(kTextYellow)));

    auto* names = new QGridLayout;
    names->setHorizontalSpacing(8);
    names->setVerticalSpacing(1);
    names->addWidget(firstLabel, 0, 0);
    names->addWidget(lastLabel, 0, 1);
    names->addWidget(fname, 1, 0);
    names->addWidget(lname, 1, 1);
    names->addWidget(sexbut, 1, 2);
    names->addWidget(livecheck, 1, 3);
    names->setColumnStretch(4, 1);
    names->addWidget(chdate, 1, 5, Qt::AlignRight);
    auto* layout = new QVBoxLayout(recordpanel);
    layout->setContentsMargins(10, 6, 10, 4);
    layout->setSpacing(6);
    layout->addLayout(names);
    layout->addWidget(pages, 1);
    recordpanel->setFixedHeight(kRecordPanelHeight);
}

// Exit and help are created as children of the dialog, not of bottompanel, because the compact
// editor hides that panel and still needs both. In the full editor the layout moves them into the
// panel.
void Tpersonedit::BuildBottomPanel() {
    bottompanel = new QWidget(this);
    exitbut = new TLangButton(kTagExit, this);
    exitbut->setIcon(ToolbarGlyph(kTagExit));
    helpbut = new TLangButton(kTagHelp, this);
    okbut = new TLangButton(kTagOk, bottompanel);
    newbut = new TLangButton(kTagNew, bottompanel);
    showbut = new TLangButton(kTagShow, bottompanel);
    familybut = new TLangButton(kTagFamily, bottompanel);
    deletebut = new TLangButton(kTagDelete, bottompanel);
    navigatebut = new TLangButton(kTagNavigate, bottompanel);
    treescrbut = new TLangButton(kTagTree, bottompanel);
    printbut = new TLangButton(kTagPrint, bottompanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 5);
    layout->setSpacing(0);
    layout->addWidget(recordpanel);
    // The buttons on the hidden panel still exist, so ConnectControls and UpdateEnabling can use
    // them in any mode. The early return leaves grid null, which is why code shared by the modes
    // tests it.
    if (mode_ != kFullEditor) {
        // The compact editor has only its exit and help buttons below the record.
        bottompanel->hide();
        auto* footer = new QHBoxLayout;
        footer->setContentsMargins(10, 4, 10, 0);
        footer->addStretch();
        footer->addWidget(helpbut);
        footer->addWidget(exitbut);
        layout->addStretch();
        layout->addLayout(footer);
        return;
    }
    grid = new tpersgrid(this, db_, db_.Index, bottompanel);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(3);
    for (QWidget* button : {okbut, newbut, showbut, familybut, deletebut, navigatebut, treescrbut, printbut}) {
        button->setFixedWidth(kButtonColumnWidth);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    for (QWidget* button : {helpbut, exitbut}) {
        button->setFixedWidth(kButtonColumnWidth);
        buttons->addWidget(button);
    }
    // The grid keeps 10 pixels to the left and 120 to the right, 5 above and below.
    auto* panel = new QHBoxLayout(bottompanel);
    panel->setContentsMargins(10, 5, 10, 5);
    panel->setSpacing(10);
    panel->addWidget(grid, 1);
    panel->addLayout(buttons);
    layout->addWidget(bottompanel, 1);
}

void Tpersonedit::ConnectControls() {
    // Enter in a box must not press a button.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    // The signal also fires when code sets the text, so filling_ tells a user's edit from a fill.
    // The living check box below needs the same guard because setChecked emits toggled.
    connect(lname, &QComboBox::editTextChanged, this, [this] {
        if (!filling_) lastNameChanged_ = true;
    });
    connect(livecheck, &QCheckBox::toggled, this, [this] {
        if (!filling_) sexOrLivingChanged_ = true;
    });
    connect(sexbut, &QToolButton::clicked, this, &Tpersonedit::SexClick);
    connect(pages, &QTabWidget::currentChanged, this, &Tpersonedit::HideList);
    for (int row = 0; row < TPersonEventsPage::kRows; ++row) {
        QLineEdit* place = eventspage->placed[row];
        // The filter lets eventFilter see the Down key in a place box before the box handles it.
        place->installEventFilter(this);
        connect(eventspage->placdown[row], &QToolButton::clicked, this,
                [this, row] { DropList(kPlace, row, eventspage->placdown[row], true); });
        connect(eventspage->kildown[row], &QToolButton::clicked, this,
                [this, row] { DropList(kSource, row, eventspage->kildown[row], true); });
        connect(eventspage->placedbut[row], &QToolButton::clicked, this, [this, row] { PlaceEditorClick(row); });
        connect(eventspage->kilde[row], &QToolButton::clicked, this, [this, row] { SourceEditorClick(row); });
    }
    // The button's position in listcomnote is passed as the row and later indexes the person's
    // SharedNotes, so both must keep the same order.
    for (int i = 0; i < static_cast<int>(notespage->listcomnote.size()); ++i)
        connect(notespage->listcomnote[i], &QToolButton::clicked, this,
                [this, i] { DropList(kNote, i, notespage->listcomnote[i], true); });
    connect(notespage->notedit, &QPushButton::clicked, this, &Tpersonedit::NoteEditClick);
    connect(yellowpage->clearyellow, &QPushButton::clicked, this, &Tpersonedit::UpdateMarkers);

    connect(exitbut, &QPushButton::clicked, this, &Tpersonedit::ExitClick);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(okbut, &QPushButton::clicked, this, &Tpersonedit::OkClick);
    connect(newbut, &QPushButton::clicked, this, &Tpersonedit::NewClick);
    connect(showbut, &QPushButton::clicked, this, &Tpersonedit::ShowClick);
    connect(familybut, &QPushButton::clicked, this, &Tpersonedit::FamilyClick);
    connect(deletebut, &QPushButton::clicked, this, &Tpersonedit::DeleteClick);
    connect(printbut, &QPushButton::clicked, this, &Tpersonedit::PrintClick);
    connect(navigatebut, &QPushButton::clicked, this, &Tpersonedit::NavigateClick);
    connect(treescrbut, &QPushButton::clicked, this, &Tpersonedit::TreeClick);
    // Only the full editor has a grid.
    if (grid) {
        connect(grid, &tpersgrid::rowDoubleClicked, this, &Tpersonedit::ShowClick);
        connect(grid, &tpersgrid::onpdelete, this, &Tpersonedit::ClearAfterGridDelete);
    }
}

void Tpersonedit::ApplyMode() {
    // The default size is set first and the stored bounds are applied over it. The compact editor
    // then sets its height again, so a restored width is kept while the height goes back to
    // kCompactHeight, 345.
    if (mode_ == kFullEditor) {
        resize(kFullWidth, kFullHeight);
        RestoreWindowBounds(this, kFullSlot);
        grid->PositionOnRow(db_.CurrentGridRow);
        return;
    }
    resize(kCompactWidth, kCompactHeight);
    RestoreWindowBounds(this, kCompactSlot);
    resize(width(), kCompactHeight);
}

void Tpersonedit::done(int result) {
    HideList();
    SaveWindowBounds(this, mode_ == kFullEditor ? kFullSlot : kCompactSlot);
    QDialog::done(result);
}

// Showing ------------------------------------------------------------------------------

void Tpersonedit::ShowPerson(tperson* person) {
    // A null person is allowed and leaves the editor empty, since the overload without arguments
    // stops after clearing the controls.
    edited_.Show(person);
    ShowPerson();
}

// Fills the controls from the record in edited_. Clearing comes first because the steps below skip
// empty texts and places with record 0; without it those boxes would keep the values of the person
// shown before.
void Tpersonedit::ShowPerson() {
    ClearControls();
    tperson* person = Person();
    if (!person) return;
    // ClearControls has set filling_ back to false, so it is raised again here for the fill.
    filling_ = true;
    shownId_ = person->ID();
    const std::string name = FullName(*person);
    setWindowTitle(name.size() >= kShortestShownName ? ToQ(name)
                                                     : LangQ(kTextUnnamed) + QString::number(person->ID()) + ')');
    // A person not yet in use has no sex to read. The creating modes supply it; a new person in
    // the full editor starts as NotChosen, and a save can then be refused with SexNotChosen.
    if (person->InUse())
        sex_ = person->IsMale() ? SexState::Male : SexState::Female;
    else
        sex_ = mode_ == kNewMale ? SexState::Male : mode_ == kNewFemale ? SexState::Female : SexState::NotChosen;
    sexbut->setIcon(SexGlyph(sex_));
    // A death date overrules the living flag. This writes to the record while showing it, before
    // the check box reads the flag, so the box comes up unchecked.
    if (!person->EventDate(kDeath).IsEmpty()) person->SetInt(kPersonLiving, 0);
    livecheck->setChecked(person->Living());

    fname->setText(ToQ(person->FirstName()));
    lname->setEditText(ToQ(person->LastName()));
    for (size_t i = 0; i < kOtherDataSlots.size(); ++i)
        if (person->Texts[kOtherDataSlots[i]].Length() > 0)
            textspage->Edit[i]->setText(ToQ(person->Text(kOtherDataSlots[i])));
    yellowpage->yelmemo->setPlainText(LinesToQ(person->Text(kYellowNote)));
    yellowpage->yelmemo->document()->setModified(false);
    // The title in the box and the record number in pendingPlaces_ are set side by side: the box
    // shows the text, the number serves the place icon, the events tab marker and the drop-down's
    // current entry.
    for (int row = 0; row < TPersonEventsPage::kRows; ++row) {
        const EventRow& event = person->Events[row];
        eventspage->Edit[row]->setText(ToQ(event.Date.Text()));
        if (event.Place != 0) eventspage->placed[row]->setText(ToQ(db_.Shared.SharedTitle(event.Place)));
        pendingPlaces_[row] = event.Place;
    }
    notespage->Select(PersonNote::PublicNote);
    notespage->SetPerson(&db_, person);
    refspage->SetPerson(person);
    ShowChangeDate();
    filling_ = false;
    lastNameChanged_ = false;
    sexOrLivingChanged_ = false;

    // Runs after the fill because the place icons and the events marker are computed from
    // pendingPlaces_, which the loop above has just set.
    UpdateMarkers();
    pages->setCurrentIndex(kEventsPage);
    // On an existing person the compact editor starts at the first event date; the other modes
    // start at the first name.
    if (mode_ == kCompactEditor)
        eventspage->Edit[0]->setFocus();
    else
        fname->setFocus();
}

// Empties the controls without touching the record in edited_. ShowPerson relies on this when it
// clears the boxes before filling them for the person already set.
void Tpersonedit::ClearControls() {
    HideList();
    filling_ = true;
    fname->clear();
    lname->setEditText(QString());
    livecheck->setChecked(false);
    for (QLineEdit* box : eventspage->Edit) box->clear();
    for (QLineEdit* box : eventspage->placed) box->clear();
    for (QLineEdit* box : textspage->Edit) box->clear();
    yellowpage->yelmemo->clear();
    yellowpage->yelmemo->document()->setModified(false);
    pendingPlaces_.fill(0);
    notespage->SetPerson(nullptr, nullptr);
    refspage->SetPerson(nullptr);
    chdate->clear();
    setWindowTitle(PlainCaption(LangQ(kTextCaption)));
    sex_ = SexState::NotChosen;
    sexbut->setIcon(SexGlyph(sex_));
    shownId_ = 0;
    filling_ = false;
    lastNameChanged_ = false;
    sexOrLivingChanged_ = false;
    pages->setCurrentIndex(kEventsPage);
    UpdateMarkers();
}

void Tpersonedit::ClearEditor() {
    // The person must be dropped first: ClearControls ends in UpdateMarkers, which reads whatever
    // Person() still returns.
    edited_.Clear();
    ClearControls();
}

void Tpersonedit::ShowChangeDate() {
    const tperson* person = Person();
    chdate->setText(person ? WithoutMnemonic(LangQ(kTextChangeDate)) + ToQ(person->Text(kChangeDate)) : QString());
}

// Recomputes what depends on the record: source and place icons, tab icons, notes page, change
// date and enabled controls. It also works with no person, giving plain source and tab icons. Call
// it after a change to the record or to pendingPlaces_.
void Tpersonedit::UpdateMarkers() {
    const tperson* person = Person();
    for (int row = 0; row < TPersonEventsPage::kRows; ++row) {
        // ValidShared filters the stored number first, so only a result above 0 gets the marked
        // icon and a title as tooltip.
        const int32_t source = person ? db_.Shared.ValidShared(person->Events[row].Source) : 0;
        eventspage->kilde[row]->setIcon(sourceGlyphs_[source > 0]);
        eventspage->kilde[row]->setToolTip(source > 0 ? ToQ(db_.Shared.SharedTitle(source)) : QString());
        eventspage->placedbut[row]->setIcon(placeGlyphs_[PlaceHasContent(db_, pendingPlaces_[row])]);
    }
    // One entry for each value of Page, in that order. The test of person comes first in each, so
    // nothing is read from an empty editor.
    const bool content[] = {
        person && EventsPageHasContent(*person, pendingPlaces_),
        person && OtherDataPageHasContent(*person),
        person && NotesPageHasContent(db_, *person),
        person && !person->Refs.empty(),
        person && !person->Texts[kYellowNote].IsEmpty(),
    };
    for (int page = kEventsPage; page <= kYellowPage; ++page) pages->setTabIcon(page, pageGlyphs_[content[page]]);
    if (person) notespage->Refresh();
    ShowChangeDate();
    UpdateEnabling();
}

// Three levels: a loaded person enables the record controls; family, delete and OK also need the
// full editor; navigate and tree need in addition a person already in use. For a new person in the
// full editor OK is therefore enabled while navigate is not. The null test inside full protects
// the call of InUse.
void Tpersonedit::UpdateEnabling() {
    const tperson* person = Person();
    const bool loaded = person != nullptr;
    const bool full = loaded && mode_ == kFullEditor;
    for (QWidget* control : std::initializer_list<QWidget*>{printbut, sexbut, livecheck, pages, fname, lname})
        control->setEnabled(loaded);
    for (QWidget* control : {familybut, deletebut, okbut}) control->setEnabled(full);
    for (QWidget* control : {navigatebut, treescrbut}) control->setEnabled(full && person->InUse());
    refspage->UpdateEnabling();
}

// Saving -------------------------------------------------------------------------------

PersonEdits Tpersonedit::CollectEdits() const {
    // A field the user did not edit stays unset, which keeps it apart from one edited to be empty.
    // Sex and living are filled in regardless, with sexOrLivingChanged telling whether the user
    // changed either. Places travel as the text of the box, not as the number in pendingPlaces_.
    PersonEdits edits;
    if (fname->isModified()) edits.firstName = FromQ(fname->text());
    if (lastNameChanged_) edits.lastName = FromQ(lname->currentText());
    edits.sex = sex_;
    edits.living = livecheck->isChecked();
    edits.sexOrLivingChanged = sexOrLivingChanged_;
    for (int row = 0; row < TPersonEventsPage::kRows; ++row) {
        if (eventspage->Edit[row]->isModified()) edits.dates[row] = FromQ(eventspage->Edit[row]->text());
        if (eventspage->placed[row]->isModified()) edits.places[row] = FromQ(eventspage->placed[row]->text());
    }
    for (size_t i = 0; i < kOtherDataSlots.size(); ++i)
        if (textspage->Edit[i]->isModified()) edits.otherData[i] = FromQ(textspage->Edit[i]->text());
    if (yellowpage->yelmemo->document()->isModified())
        edits.yellowNote = LinesFromQ(yellowpage->yelmemo->toPlainText());
    return edits;
}

// Without this the next save would collect the same edits again. shownId_ is read anew because a
// new person enters the person list only when stored.
void Tpersonedit::MarkStored() {
    fname->setModified(false);
    for (QLineEdit* box : eventspage->Edit) box->setModified(false);
    for (QLineEdit* box : eventspage->placed) box->setModified(false);
    for (QLineEdit* box : textspage->Edit) box->setModified(false);
    yellowpage->yelmemo->document()->setModified(false);
    lastNameChanged_ = false;
    sexOrLivingChanged_ = false;
    if (const tperson* person = Person()) shownId_ = person->ID();
}

bool Tpersonedit::SavePerson() {
    HideList();
    const PersonEdits edits = CollectEdits();
    // SavePersonEdits calls this back with a person to check; the answer is true only when the
    // user accepts the dialog.
    const SaveResult result = SavePersonEdits(db_, edited_, edits, [this](const tperson& person) {
        Tdoubleperson check(this, db_, person);
        return check.exec() == QDialog::Accepted;
    });
    // Happens before the outcome is looked at, so an edited last name joins the list even when the
    // save is refused.
    if (edits.lastName) RememberLastName(*edits.lastName);
    // False keeps the user in the editor: when no sex is chosen, or when the no-name question is
    // not accepted. Unchanged counts as success. The grid is rebuilt only when the index changed,
    // as its rows are positions in that index.
    switch (result.outcome) {
        case SaveOutcome::Unchanged: return true;
        case SaveOutcome::SexNotChosen: return false;
        case SaveOutcome::NoName: return NoNameAnswer();
        case SaveOutcome::Stored:
            MarkStored();
            if (result.indexChanged && grid) grid->RebuildRows();
            UpdateMarkers();
            return true;
    }
    return true;
}

// Only the full editor asks; a compact editor lets its caller go on, and a new person
// without a name closes the window without entering.
bool Tpersonedit::NoNameAnswer() {
    // ExitClick turns noNameCancels_ into a Rejected result. On an existing person the compact
    // editor returns true with the boxes and the record left as they are.
    if (mode_ != kFullEditor) {
        if (mode_ == kNewMale || mode_ == kNewFemale) {
            ClearEditor();
            noNameCancels_ = true;
        }
        return true;
    }
    Tpersednoname question(this);
    if (question.exec() != QDialog::Accepted) return false;
    // Accepting the question gives the person up. One already in use is deleted from the database;
    // a new one was never entered and only has to be cleared from the editor.
    if (tperson* person = Person(); person && person->InUse()) DeletePerson(db_, *person, false);
    ClearEditor();
    grid->RebuildRows();
    return true;
}

// Adds a name to the drop-down unless it is blank or already there in any letter case.
void Tpersonedit::RememberLastName(const std::string& name) {
    const QString shown = ToQ(TrimBlanks(name));
    if (shown.isEmpty() || lname->findText(shown, Qt::MatchFixedString) >= 0) return;
    // Finds the first entry not smaller than the name, ignoring case. With "Adams" and "Carlsen"
    // in the list, "Berg" stops at 1 and goes between them; a name greater than the others goes to
    // the end.
    int at = 0;
    while (at < lname->count() && CompareIgnoreCase(FromQ(lname->itemText(at)), FromQ(shown)) < 0) ++at;
    // Inserting into an empty combo box selects the new item and so replaces the typed text. The
    // text is put back afterwards, and filling_ keeps these changes from counting as an edit.
    filling_ = true;
    const QString typed = lname->currentText();
    lname->insertItem(at, shown);
    lname->setEditText(typed);
    filling_ = false;
}

// Buttons ------------------------------------------------------------------------------

void Tpersonedit::ExitClick() {
    // A refused save leaves the window open. The result is Rejected only when a new person was
    // dropped for having no name.
    if (SavePerson()) done(noNameCancels_ ? Rejected : Accepted);
}

void Tpersonedit::OkClick() {
    if (SavePerson()) ClearEditor();
}

void Tpersonedit::NewClick() {
    if (!SavePerson()) return;
    edited_.ShowNew();
    ShowPerson();
    fname->setFocus();
}

void Tpersonedit::ShowClick() {
    // The mode test must come first: a double click reaches this method in the compact modes too,
    // where grid is null. If the grid's person does not exist or is not in use, the editor stays
    // on the person just saved.
    if (mode_ != kFullEditor || !SavePerson()) return;
    tperson* chosen = db_.Person(grid->CurrentPerson());
    if (chosen && chosen->InUse()) ShowPerson(chosen);
}

void Tpersonedit::OpenOnPerson(const char* windowClass, int argument) {
    if (!SavePerson()) return;
    const tperson* person = Person();
    if (!person || !person->InUse()) return;
    // CurrentPerson carries the person to the other window and is read again afterwards, so the
    // editor follows if that window has moved to someone else. The old pointer is not used after
    // the window closes, because the person may be gone; in that case the editor is emptied.
    db_.CurrentPerson = person->ID();
    OpenWindow(QString::fromLatin1(windowClass), this, argument);
    if (grid) grid->RebuildRows();
    tperson* shown = db_.Person(db_.CurrentPerson);
    ShowPerson(shown && shown->InUse() ? shown : nullptr);
}

void Tpersonedit::FamilyClick() { OpenOnPerson("Tfamilyedit", 0); }

void Tpersonedit::NavigateClick() { OpenOnPerson("Tnavigate_f", 0); }

void Tpersonedit::TreeClick() { OpenOnPerson("Ttre5show_f", kHourglassTree); }

void Tpersonedit::PrintClick() {
    if (!SavePerson()) return;
    tperson* person = Person();
    if (!person || !person->InUse()) return;
    db_.CurrentPerson = person->ID();
    // The job is filled before the list window opens. The editor keeps showing the same person
    // afterwards.
    PersonSheetJob(Job(), *person);
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kPersonSheetKind);
}

void Tpersonedit::DeleteClick() {
    HideList();
    tperson* person = Person();
    if (!person) return;
    // A person not in use is not in the database and is simply dropped. When DeletePerson returns
    // false the editor stays as it was.
    if (person->InUse() && !DeletePerson(db_, *person, true)) return;
    ClearEditor();  // the record is gone: nothing may read it from here on
    if (grid) grid->RebuildRows();
}

// The grid's popup may delete the person shown.
void Tpersonedit::ClearAfterGridDelete() {
    // The pointer from edited_ may refer to a deleted person, so it is only compared, never read:
    // the ID kept in shownId_ is looked up and must still lead to the same object. A new person is
    // left out because the lookup would not find it.
    if (Person() && !edited_.IsNew() && db_.Person(shownId_) != Person()) ClearEditor();
}

void Tpersonedit::SexClick() {
    HideList();
    // From NotChosen the first click gives Female and the second Male; after that the two
    // alternate, with no way back to NotChosen.
    sex_ = sex_ == SexState::Female ? SexState::Male : SexState::Female;
    sexbut->setIcon(SexGlyph(sex_));
    sexOrLivingChanged_ = true;
}

// The drop-down list takes its own Esc; any other Esc reaches the window.
void Tpersonedit::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Accepting the key here keeps it from QDialog, whose own handling of Esc would close the
    // window. In the compact modes Esc has no effect.
    event->accept();
    if (mode_ == kFullEditor) ClearEditor();
}

void Tpersonedit::mouseDoubleClickEvent(QMouseEvent*) { ShowClick(); }

bool Tpersonedit::eventFilter(QObject* watched, QEvent* event) {
    // Down in a place box opens the list below that box, and returning true keeps the key from the
    // box itself.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        for (int row = 0; row < TPersonEventsPage::kRows; ++row) {
            if (watched != eventspage->placed[row]) continue;
            DropList(kPlace, row, eventspage->placed[row], false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Shared records ------------------------------------------------------------------------

void Tpersonedit::DropList(uint16_t kind, int row, QWidget* anchor, bool besideButton) {
    // The meaning of row depends on kind: an event row for places and sources, an index into
    // SharedNotes for notes. For a place the current entry comes from pendingPlaces_, since a
    // place picked earlier may not be stored yet.
    const tperson* person = Person();
    if (!person) return;
    const int32_t current = kind == kPlace    ? pendingPlaces_[row]
                            : kind == kSource ? person->Events[row].Source
                                              : person->SharedNotes[row];
    comgrid->Toggle(db_.Shared, {kind, row}, current, anchor, besideButton);
}

void Tpersonedit::HideList() { comgrid->hide(); }

void Tpersonedit::ListPicked(int32_t record) {
    tperson* person = Person();
    if (!person) return;
    // The drop-down gives back the kind and row that DropList passed to it.
    const auto [kind, row] = comgrid->OpenedFor();
    if (kind == kPlace) {
        QLineEdit* place = eventspage->placed[row];
        place->setText(ToQ(db_.Shared.SharedTitle(record)));
        // setText clears the modified flag, so it is set afterwards; otherwise CollectEdits would
        // skip the picked place and the save would lose it.
        place->setModified(true);
        pendingPlaces_[row] = record;
        place->setFocus();
    } else {
        int32_t& slot = kind == kSource ? person->Events[row].Source : person->SharedNotes[row];
        // Picking the record already in the slot changes nothing, so the person is not touched.
        if (slot != record) {
            slot = record;
            TouchPerson(db_, *person);
        }
    }
    UpdateMarkers();
}

void Tpersonedit::PlaceEditorClick(int row) {
    HideList();
    tperson* person = Person();
    if (!person) return;
    // No value means that nothing was chosen, and both the pending place and the change date stay
    // as they are.
    if (const std::optional<int32_t> chosen = EditPlaceOfBox(this, db_, eventspage->placed[row])) {
        pendingPlaces_[row] = *chosen;
        person->Texts[kChangeDate].Set(TodayText());
    }
    UpdateMarkers();
}

void Tpersonedit::SourceEditorClick(int row) {
    HideList();
    tperson* person = Person();
    if (!person) return;
    EditEventSource(this, db_, person->Events[row].Source);
    // Needed even when the event keeps its source, because the tooltip shows the source's title
    // and the icon depends on whether the record is still valid.
    UpdateMarkers();
}

void Tpersonedit::NoteEditClick() {
    HideList();
    tperson* person = Person();
    if (!person) return;
    // Works on the note selected on the notes page at this moment, found through Shown().
    EditNote(this, db_, PersonNoteToEdit(*person, notespage->Shown()));
    UpdateMarkers();
}

void RegisterPersonEditorWindow() {
    RegisterWindow(QStringLiteral("Tpersonedit"), [](QWidget* owner, int mode) {
        // Only the compact editor starts on the current person, and only if that person is in use.
        // The full editor opens empty and the creating modes make their own person.
        tperson* person = mode == kCompactEditor ? DB().Person(DB().CurrentPerson) : nullptr;
        Tpersonedit editor(owner, DB(), person && person->InUse() ? person : nullptr, mode);
        editor.exec();
    });
}

}  // namespace kinreed
