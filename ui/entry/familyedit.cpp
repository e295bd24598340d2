/*
 * Shows one person with parents, spouses and children and lets the user rearrange them by
 * dragging, menus and buttons. focus_ holds the person, the selected marriage and the choice
 * between the two parent views; ShowCurrentPerson turns it into lines_ and fills the boxes and
 * lists, then ShowMarriage loads the selected marriage into the other pages. Edits on the marriage
 * page stay in its controls until StoreMarriage writes them to the family, so the order is store,
 * change, redraw. Drags, double clicks and newly entered persons all end in PersonDropped.
 */
#include "entry/familyedit.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/canvasfont.h"
#include "app/helpviewer.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personops.h"
#include "data/validation.h"
#include "entry/familymarriagepage.h"
#include "entry/familynotespage.h"
#include "entry/familypicture.h"
#include "entry/gridfilter.h"
#include "entry/personedit.h"
#include "entry/personeditglyphs.h"
#include "entry/personeditrefs.h"
#include "entry/personpages.h"
#include "entry/personsummary.h"
#include "entry/persgrid.h"
#include "entry/selectspouse.h"
#include "entry/shareddropdown.h"
#include "reports/listparm.h"
#include "reports/personjob.h"
#include "entry/sharedrecordediting.h"

namespace kinreed {

namespace {

constexpr int kTextCaption = 1014, kFirstPageText = 1005, kFirstFilterText = 1000;
constexpr int kTextMoveUp = 117, kTextMoveDown = 118;
constexpr int kTagExit = 460, kTagHelp = 85, kTagPrint = 924, kTagFilter = 846;
constexpr int kMessageNothingSelected = 8;  // language text 23
constexpr int kHelpContext = 11;
constexpr int kWindowSlot = 10;
constexpr int kNameFontString = 4;
constexpr int kWidth = 830, kHeight = 760, kPagesHeight = 370, kLeftColumn = 160;

// The values are tab indexes and also offsets from kFirstPageText, so their order must match the
// addTab calls in BuildPages. The last page, for example, has index 3 and takes text 1005 + 3 =
// 1008.
enum Page { kFamilyPage, kMarriagePage, kNotesPage, kPicturesPage };

void UseNameFont(QWidget* control) {
    const std::string face = Profile().ProfileString(kNameFontString);
    // Without a configured face the control keeps the font it has.
    if (face.empty()) return;
    QFont font = control->font();
    font.setFamily(ToQ(face));
    control->setFont(font);
}

}  // namespace

Tfamilyedit::Tfamilyedit(QWidget* owner, Database& db, int32_t person) : QDialog(owner), db_(db) {
    setObjectName(QStringLiteral("familyedit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    // The drops change several records one after the other without a lock.
    StopValidation();
    // Each array holds the plain image at 0 and the marked one at 1, so UpdateImages can index it
    // directly with a true or false test.
    for (int marked = 0; marked < 2; ++marked) {
        placeGlyphs_[marked] = PlaceGlyph(marked);
        sourceGlyphs_[marked] = SourceGlyph(marked);
        pageGlyphs_[marked] = PageGlyph(marked);
    }
    BuildPages();
    BuildBottomPanel();
    // Must exist before the first ShowCurrentPerson below, which hides it through HideList. The
    // callback gets only the chosen record; ListPicked asks the list itself which field it was
    // opened for.
    comgrid = new SharedDropDown([this](int32_t record) { ListPicked(record); }, this);
    comgrid->setObjectName(QStringLiteral("comgrid"));
    comgrid->hide();
    dragpanel = new QLabel(this);
    dragpanel->setObjectName(QStringLiteral("dragpanel"));
    dragpanel->setAutoFillBackground(true);
    // SlotAt looks for the control under the mouse with childAt, which skips widgets that are
    // transparent for the mouse. Without this the panel, which is centred on the mouse, would
    // cover the drop target.
    dragpanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragpanel->setMargin(3);
    QPalette black = dragpanel->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    dragpanel->setPalette(black);
    UseNameFont(dragpanel);
    dragpanel->hide();
    ConnectControls();
    WatchSlots();
    SetHelpContext(this, kHelpContext);
    resize(kWidth, kHeight);
    RestoreWindowBounds(this, kWindowSlot);

    const tperson* shown = db_.Person(person);
    // A record that is missing or no longer in use opens the window with nobody loaded; 0 stands
    // for no person throughout.
    focus_.current = shown && shown->InUse() ? person : 0;
    ShowCurrentPerson();
    if (focus_.current != 0) grid->PositionOnPerson(focus_.current);
}

void Tfamilyedit::BuildPages() {
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    picture = new TFamilyPicture;
    marriagepage = new TFamilyMarriagePage(db_);
    notespage = new TFamilyNotesPage;
    // The refs page gets UpdateImages as its callback, so that the tab icon can follow the
    // family's Refs list.
    refspage = new TPersonRefsPage(db_, [this] { UpdateImages(); });
    pages->addTab(picture, WithoutMnemonic(LangQ(kFirstPageText + kFamilyPage)));
    pages->addTab(marriagepage, WithoutMnemonic(LangQ(kFirstPageText + kMarriagePage)));
    pages->addTab(notespage, WithoutMnemonic(LangQ(kFirstPageText + kNotesPage)));
    pages->addTab(refspage, WithoutMnemonic(LangQ(kFirstPageText + kPicturesPage)));
    pages->setFixedHeight(kPagesHeight);
    for (QWidget* control : std::initializer_list<QWidget*>{picture->editperson, picture->editfather,
                                                            picture->editmother, picture->listw, picture->listc})
        UseNameFont(control);
}

void Tfamilyedit::BuildBottomPanel() {
    bottompanel = new QWidget(this);
    summary = new TPersonSummary(bottompanel);
    grid = new tpersgrid(this, db_, db_.Index, bottompanel);
    // Without tracking Qt reports mouse moves only while a button is held, and the summary could
    // not follow the mouse over the grid. The viewport needs its own setting, since it is the
    // widget that receives the moves.
    grid->setMouseTracking(true);
    grid->grid->viewport()->setMouseTracking(true);
    exitbut = new TLangButton(kTagExit, bottompanel);
    helpbut = new TLangButton(kTagHelp, bottompanel);
    printbut = new TLangButton(kTagPrint, bottompanel);
    defbut = new TLangButton(kTagFilter, bottompanel);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    // Filters are numbered from 1 and the buttons from 0: button 0 carries text 1000, is named
    // radio1 and selects filter 1.
    for (int i = 0; i < kGridFilters; ++i) {
        radio[i] = new TLangRadioButton(kFirstFilterText + i, bottompanel);
        radio[i]->setObjectName(QStringLiteral("radio%1").arg(i + 1));
        left->addWidget(radio[i]);
    }
    // The toggled signals are connected later, in ConnectControls, so this only marks the button
    // and does not call SetFilter.
    radio[kGridAllPersons - 1]->setChecked(true);
    left->addSpacing(8);
    for (QWidget* button : {defbut, printbut}) left->addWidget(button);
    left->addStretch();
    for (QWidget* button : {helpbut, exitbut}) left->addWidget(button);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(summary);
    right->addWidget(grid, 1);
    auto* panel = new QHBoxLayout(bottompanel);
    panel->setContentsMargins(5, 5, 10, 5);
    panel->setSpacing(10);
    auto* leftColumn = new QWidget(bottompanel);
    leftColumn->setLayout(left);
    leftColumn->setMinimumWidth(kLeftColumn);
    panel->addWidget(leftColumn);
    panel->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(4);
    layout->addWidget(pages);
    layout->addWidget(bottompanel, 1);
}

void Tfamilyedit::ConnectControls() {
    // Push buttons in a dialog are auto-default in Qt, so Enter in a text box would click one of
    // them. findChildren sees only existing widgets, which is why this runs after the pages and
    // the bottom panel are built.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    QListWidget* listw = picture->listw;
    QListWidget* listc = picture->listc;
    connect(listw, &QListWidget::currentRowChanged, this, &Tfamilyedit::SpouseRowChanged);
    // The child row decides only which buttons are enabled; unlike a new spouse row it loads no
    // other marriage. While the lists are being filled the signal is ignored, as ShowMarriage
    // updates the buttons afterwards.
    connect(listc, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) UpdateButtons();
    });
    connect(listw, &QListWidget::itemDoubleClicked, this, [this, listw](QListWidgetItem* item) {
        // List rows can index lines_ directly because FillLists adds exactly one item for each
        // line, in the same order.
        MakeCurrent(lines_.spouses[listw->row(item)].person);
    });
    connect(listc, &QListWidget::itemDoubleClicked, this, [this, listc](QListWidgetItem* item) {
        MakeCurrent(lines_.children[listc->row(item)].person);
    });

    spousepopup = new QMenu(this);
    spousepopup->setObjectName(QStringLiteral("spousepopup"));
    QAction* sp1 = spousepopup->addAction(LangQ(kTextMoveUp));
    QAction* sp21 = spousepopup->addAction(LangQ(kTextMoveDown));
    sp1->setObjectName(QStringLiteral("sp1"));
    sp21->setObjectName(QStringLiteral("sp21"));
    connect(sp1, &QAction::triggered, this, [this] { MoveSelectedSpouse(true); });
    connect(sp21, &QAction::triggered, this, [this] { MoveSelectedSpouse(false); });
    childpopup = new QMenu(this);
    childpopup->setObjectName(QStringLiteral("childpopup"));
    QAction* cp1 = childpopup->addAction(LangQ(kTextMoveUp));
    QAction* cp2 = childpopup->addAction(LangQ(kTextMoveDown));
    cp1->setObjectName(QStringLiteral("cp1"));
    cp2->setObjectName(QStringLiteral("cp2"));
    connect(cp1, &QAction::triggered, this, [this] { MoveSelectedChild(true); });
    connect(cp2, &QAction::triggered, this, [this] { MoveSelectedChild(false); });
    // A scroll area reports the menu position in viewport coordinates, so the viewport has to do
    // the mapping to the screen.
    connect(listw, &QWidget::customContextMenuRequested, this,
            [this, listw](const QPoint& at) { spousepopup->popup(listw->viewport()->mapToGlobal(at)); });
    connect(listc, &QWidget::customContextMenuRequested, this,
            [this, listc](const QPoint& at) { childpopup->popup(listc->viewport()->mapToGlobal(at)); });

    connect(picture->labelfather, &QToolButton::clicked, this, &Tfamilyedit::SwitchAdoptiveView);
    connect(picture->labelmother, &QToolButton::clicked, this, &Tfamilyedit::SwitchAdoptiveView);
    connect(picture->fatbit, &QToolButton::clicked, this, [this] { MakeCurrent(lines_.father); });
    connect(picture->motbit, &QToolButton::clicked, this, [this] { MakeCurrent(lines_.mother); });
    for (int i = 0; i < TFamilyPicture::kChildMarkers; ++i) {
        connect(picture->childmarkers[i], &QToolButton::clicked, this, [this, i] {
            // A marker is tied to a place in the picture, not to a child. The picture translates
            // it to a list row, and the row is checked against lines_ before use.
            const int row = picture->MarkerRow(i);
            if (row >= 0 && row < static_cast<int>(lines_.children.size())) MakeCurrent(lines_.children[row].person);
        });
    }
    for (int i = 0; i < TFamilyPicture::kSlotButtons; ++i) {
        // Slots are numbered from 1, so button 0 serves slot 1.
        connect(picture->newbuttons[i], &QToolButton::clicked, this, [this, i] { NewPersonFor(i + 1); });
        connect(picture->editbuttons[i], &QToolButton::clicked, this, [this, i] { EditPersonOf(i + 1); });
    }

    connect(grid, &tpersgrid::rowDoubleClicked, this, [this] { MakeCurrent(grid->CurrentPerson()); });
    connect(grid, &tpersgrid::onpdelete, this, [this] {
        const tperson* current = db_.Person(focus_.current);
        // If the deleted person was the one shown, the window goes back to nobody loaded.
        // Otherwise the focus stays, but the redraw is still needed because the deleted person may
        // have been a parent, spouse or child on the screen.
        if (!current || !current->InUse()) focus_ = {};
        ShowCurrentPerson();
    });
    for (int i = 0; i < kGridFilters; ++i)
        connect(radio[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) grid->SetFilter(i + 1);
        });
    connect(exitbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(printbut, &QPushButton::clicked, this, &Tfamilyedit::PrintClick);
    connect(defbut, &QPushButton::clicked, this, &Tfamilyedit::FilterClick);
    connect(pages, &QTabWidget::currentChanged, this, &Tfamilyedit::HideList);

    TFamilyMarriagePage* m = marriagepage;
    // The activated signal comes only from a choice by the user, not from code that fills the
    // boxes, so loading a marriage does not mark it as changed.
    for (QComboBox* reason : {m->stareason, m->storeason})
        connect(reason, &QComboBox::activated, this, [this] { marriageChanged_ = true; });
    connect(m->staplacdown, &QToolButton::clicked, this, [this] { DropList(kPlace, 0, marriagepage->staplace); });
    connect(m->v6placdown, &QToolButton::clicked, this, [this] { DropList(kPlace, 1, marriagepage->v6place); });
    connect(m->sourcebut, &QToolButton::clicked, this, [this] { DropList(kSource, 0, marriagepage->sourcebut); });
    connect(m->v6sourbut, &QToolButton::clicked, this, [this] { DropList(kSource, 1, marriagepage->v6sourbut); });
    connect(m->staplaced, &QToolButton::clicked, this, [this] { PlaceEditorClick(0); });
    connect(m->v6placed, &QToolButton::clicked, this, [this] { PlaceEditorClick(1); });
    connect(m->kilde1, &QToolButton::clicked, this, [this] { SourceEditorClick(0); });
    connect(m->kilde2, &QToolButton::clicked, this, [this] { SourceEditorClick(1); });
    // Lets eventFilter open the place list with the Down key. The box belongs to no slot, so its
    // mouse events pass through unchanged.
    m->staplace->installEventFilter(this);
    for (int i = 0; i < static_cast<int>(notespage->listcomnote.size()); ++i)
        connect(notespage->listcomnote[i], &QToolButton::clicked, this,
                [this, i] { DropList(kNote, i, notespage->listcomnote[i]); });
    connect(notespage->notedit, &QPushButton::clicked, this, &Tfamilyedit::NoteEditClick);
}

void Tfamilyedit::WatchSlots() {
    // Item views deliver mouse events to their viewport, so the filter goes there and not on the
    // lists or the grid. SlotOfControl finds the slot again by climbing from the viewport to its
    // parents.
    for (QWidget* control : std::initializer_list<QWidget*>{picture->editperson, picture->editfather,
                                                            picture->editmother, picture->listw->viewport(),
                                                            picture->listc->viewport(), grid->grid->viewport()})
        control->installEventFilter(this);
}

void Tfamilyedit::done(int result) {
    HideList();
    EndDrag();
    StoreMarriage();
    // The next opening of this window starts from CurrentPerson, so the user returns to the person
    // last shown. It becomes 0 if nobody is loaded.
    db_.CurrentPerson = focus_.current;
    SaveWindowBounds(this, kWindowSlot);
    QDialog::done(result);
}

// Showing ------------------------------------------------------------------------------

void Tfamilyedit::ShowCurrentPerson() {
    // An open list belongs to the marriage it was opened for. Left open, its pick would be written
    // to whichever marriage is loaded next.
    HideList();
    shownMarriage_ = 0;  // stored before the action that led here
    lines_ = BuildFamilyLines(db_, focus_.current, focus_.adoptiveView);
    const tperson* person = db_.Person(focus_.current);
    picture->editperson->setText(ToQ(SlotText(db_, focus_.current)));
    picture->editfather->setText(ToQ(SlotText(db_, lines_.father)));
    picture->editmother->setText(ToQ(SlotText(db_, lines_.mother)));
    picture->labelfather->setText(WithoutMnemonic(LangQ(ParentLabelText(person, true, focus_.adoptiveView))));
    picture->labelmother->setText(WithoutMnemonic(LangQ(ParentLabelText(person, false, focus_.adoptiveView))));
    picture->labelfather->adjustSize();
    picture->labelmother->adjustSize();
    const tperson* father = db_.Person(lines_.father);
    const tperson* mother = db_.Person(lines_.mother);
    // The button leads one generation up by making the father current, so it appears only if he
    // has a parent family of his own.
    picture->fatbit->setVisible(father && father->ParentFamily() != 0);
    picture->motbit->setVisible(mother && mother->ParentFamily() != 0);
    FillLists();
    ShowMarriage();
    // Each redraw returns to the first page, also when the person stays the same, as after moving
    // a spouse.
    pages->setCurrentIndex(kFamilyPage);
}

void Tfamilyedit::FillLists() {
    // Clearing the lists and selecting a row emit row signals. Without the flag SpouseRowChanged
    // would load a marriage in the middle of the filling.
    filling_ = true;
    for (auto [list, lines] : {std::pair{picture->listw, &lines_.spouses}, std::pair{picture->listc, &lines_.children}}) {
        list->clear();
        for (const FamilyLine& line : *lines) {
            auto* item = new QListWidgetItem(ToQ(line.text), list);
            item->setForeground(PaletteColour(line.colour));
        }
        // Selecting the first line makes its marriage the one ShowMarriage loads. Callers that
        // want another row select it after the redraw.
        if (list->count() > 0) list->setCurrentRow(0);
    }
    filling_ = false;
    UpdateChildMarkers();
}

void Tfamilyedit::ShowMarriage() {
    const int row = picture->listw->currentRow();
    // An empty list has current row -1, which gives marriage 0 and leads to the cleared pages
    // below.
    focus_.marriage = row >= 0 && row < static_cast<int>(lines_.spouses.size()) ? lines_.spouses[row].family : 0;
    tfamily* family = db_.Family(focus_.marriage);
    if (family && !family->InUse()) family = nullptr;
    const tperson* person = db_.Person(focus_.current);
    setWindowTitle(person ? ToQ(MarriageCaption(db_, *person, focus_.marriage)) : PlainCaption(LangQ(kTextCaption)));
    filling_ = true;
    if (family) {
        marriagepage->Show(MarriageDataOf(db_, *family));
        // Index 0 belongs to staplace and index 1 to v6place. These copies serve the icons and the
        // drop list, while StoreMarriage takes its data from what the page shows.
        pendingPlaces_ = {family->Events[kMarriage].Place, family->Events[kPreMarriage].Place};
    } else {
        marriagepage->Clear();
        pendingPlaces_ = {0, 0};
    }
    notespage->SetFamily(family ? &db_ : nullptr, family);
    refspage->SetFamily(family);
    filling_ = false;
    // Set only for a family in use, and only once the page holds its data, so StoreMarriage cannot
    // write the controls to a family that was not loaded into them.
    shownMarriage_ = family ? family->ID() : 0;
    marriageChanged_ = false;
    // Without a marriage the first page cannot be left.
    for (int page = kMarriagePage; page <= kPicturesPage; ++page) pages->setTabEnabled(page, family != nullptr);
    UpdateImages();
    UpdateButtons();
}

void Tfamilyedit::StoreMarriage() {
    // Works on the marriage loaded into the page, not on the selected row: when SpouseRowChanged
    // calls this, the list has already moved to the new spouse. With nothing loaded it does
    // nothing, so actions can call it without a check.
    tfamily* family = db_.Family(shownMarriage_);
    if (!family || !family->InUse()) return;
    // The boxes report their own edits through Modified, and marriageChanged_ adds the changes
    // noted by this window, such as a reason picked in a combo box. Both are reset afterwards, so
    // a second call does not report the same edit again.
    StoreMarriageData(db_, *family, marriagepage->Shown(), marriagepage->Modified() || marriageChanged_);
    marriagepage->MarkStored();
    marriageChanged_ = false;
}

void Tfamilyedit::UpdateImages() {
    const tfamily* family = db_.Family(shownMarriage_);
    // False if either the marriage or the person is missing. The tests below check it first, so
    // the family is not dereferenced when it is null.
    const bool shown = family && db_.Person(focus_.current);
    pages->setTabIcon(kMarriagePage, pageGlyphs_[shown && MarriagePageHasContent(*family, pendingPlaces_)]);
    pages->setTabIcon(kNotesPage, pageGlyphs_[shown && AnyNoteHasContent(db_, FamilyNoteChoices(*family))]);
    pages->setTabIcon(kPicturesPage, pageGlyphs_[shown && !family->Refs.empty()]);
    marriagepage->staplaced->setIcon(placeGlyphs_[PlaceHasContent(db_, pendingPlaces_[0])]);
    marriagepage->v6placed->setIcon(placeGlyphs_[PlaceHasContent(db_, pendingPlaces_[1])]);
    QToolButton* sourceButtons[] = {marriagepage->kilde1, marriagepage->kilde2};
    for (int row = 0; row < 2; ++row) {
        // A reference that ValidShared does not accept counts as no source and gives the plain
        // image and an empty tip.
        const int32_t source = family ? db_.Shared.ValidShared(family->Events[row].Source) : 0;
        sourceButtons[row]->setIcon(sourceGlyphs_[source > 0]);
        sourceButtons[row]->setToolTip(source > 0 ? ToQ(db_.Shared.SharedTitle(source)) : QString());
    }
    if (family) notespage->Refresh();
}

void Tfamilyedit::UpdateButtons() {
    const bool loaded = db_.Person(focus_.current) != nullptr;
    const int spouse = picture->listw->currentRow();
    const bool spouseShown = spouse >= 0 && spouse < static_cast<int>(lines_.spouses.size()) &&
                             lines_.spouses[spouse].person != 0;
    const bool childShown = picture->listc->currentRow() >= 0;
    const auto& edit = picture->editbuttons;
    const auto& add = picture->newbuttons;
    edit[kPersonSlot - 1]->setEnabled(loaded);
    // Edit needs somebody in the slot, whereas adding a father or mother needs the slot to be
    // empty. Spouses and children can be added as long as a person is loaded, since there may be
    // several.
    edit[kFatherSlot - 1]->setEnabled(lines_.father != 0);
    edit[kMotherSlot - 1]->setEnabled(lines_.mother != 0);
    edit[kSpouseSlot - 1]->setEnabled(spouseShown);
    edit[kChildSlot - 1]->setEnabled(childShown);
    add[kFatherSlot - 1]->setEnabled(loaded && lines_.father == 0);
    add[kMotherSlot - 1]->setEnabled(loaded && lines_.mother == 0);
    add[kSpouseSlot - 1]->setEnabled(loaded);
    add[kChildSlot - 1]->setEnabled(loaded);
    printbut->setEnabled(loaded);
}

void Tfamilyedit::UpdateChildMarkers() {
    std::vector<bool> rowHasChildren;
    for (const FamilyLine& line : lines_.children) {
        const tperson* child = db_.Person(line.person);
        // One flag per child line, in list order, so that the picture can match markers to rows. A
        // child whose record is missing still gets its flag, set to false.
        rowHasChildren.push_back(child && ChildCountOf(db_, *child) > 0);
    }
    picture->PlaceChildMarkers(rowHasChildren);
}

void Tfamilyedit::Summarise(int32_t person) {
    // With no person under the mouse the last summary stays on view.
    if (const tperson* shown = db_.Person(person)) summary->ShowPerson(db_, *shown);
}

void Tfamilyedit::SpouseRowChanged() {
    if (filling_) return;
    // Must come before ShowMarriage, which overwrites the controls with the data of the newly
    // selected marriage.
    StoreMarriage();
    ShowMarriage();
}

// Changing the family ---------------------------------------------------------------------

void Tfamilyedit::PersonDropped(int source, int32_t person, int target) {
    // Slot 0 means the drag ended outside the slots, so nothing is stored or redrawn.
    if (target == 0) return;
    HideList();
    StoreMarriage();
    // focus_ is handed over so that the drop can work on the person and marriage being shown. The
    // callback lets the user choose if a parent's family is in question.
    const DropOutcome outcome = DropPerson(db_, focus_, {source, target, person}, [this](const tperson& parent) {
        return AskParentFamily(this, db_, parent);
    });
    if (outcome == DropOutcome::Ignored) return;
    // A person who has just been linked may no longer belong in the list of those without a
    // family. The index has to be rebuilt first, because the grid takes its rows from it.
    if (target != kPersonSlot && grid->Filter() == kGridWithoutFamily) {
        db_.Index.RebuildIndex(db_, 99);
        grid->RebuildRows();
    }
    ShowCurrentPerson();
}

// Changing the person is treated as a drop on the person slot, so it stores the marriage and
// redraws in the same way. Source 0 says that it came from no slot.
void Tfamilyedit::MakeCurrent(int32_t person) { PersonDropped(0, person, kPersonSlot); }

void Tfamilyedit::SwitchAdoptiveView() {
    if (!db_.Person(focus_.current)) return;
    StoreMarriage();
    focus_.adoptiveView = !focus_.adoptiveView;
    ShowCurrentPerson();
}

void Tfamilyedit::MoveSelectedSpouse(bool up) {
    StoreMarriage();
    tperson* person = db_.Person(focus_.current);
    const int row = picture->listw->currentRow();
    if (!person || row < 0) {
        ShowNumberedError(kMessageNothingSelected, true);
        return;
    }
    // MoveFamily counts from 1 and the list from 0, so list row 0 is passed as 1.
    MoveFamily(db_, *person, up, row + 1);
    db_.Modified = true;
    ShowCurrentPerson();
    // The redraw selected the first row, so the selection is moved after the spouse. The clamp
    // covers the ends: in a list of three, row 2 moved down gives 3 and is held at 2, and row 0
    // moved up gives -1 and is held at 0.
    picture->listw->setCurrentRow(std::clamp(up ? row - 1 : row + 1, 0, picture->listw->count() - 1));
}

void Tfamilyedit::MoveSelectedChild(bool up) {
    StoreMarriage();
    const int row = picture->listc->currentRow();
    if (row < 0 || row >= static_cast<int>(lines_.children.size())) {
        ShowNumberedError(kMessageNothingSelected, true);
        return;
    }
    // A copy, not a reference, because ShowCurrentPerson replaces lines_ and the moved child is
    // still needed afterwards.
    const FamilyLine moved = lines_.children[row];
    const int spouseRow = picture->listw->currentRow();
    if (tfamily* family = db_.Family(moved.family)) {
        for (int k = 1; k <= ChildrenHeld(*family); ++k)
            if (family->ChildAt(k) == moved.person) MoveChild(db_, *family, up, k);
    }
    db_.Modified = true;
    ShowCurrentPerson();
    // The redraw went back to the first spouse; selecting the old row loads that marriage again.
    picture->listw->setCurrentRow(spouseRow);
    // Searches for the child by person, since its row in the rebuilt list may have changed.
    for (int i = 0; i < static_cast<int>(lines_.children.size()); ++i)
        if (lines_.children[i].person == moved.person) picture->listc->setCurrentRow(i);
}

void Tfamilyedit::NewPersonFor(int slot) {
    HideList();
    StoreMarriage();
    const tperson* current = db_.Person(focus_.current);
    // The mother slot opens the editor for a female, and so does the spouse slot if the current
    // person is male. In the other cases, including a child, it opens for a male.
    const bool female = slot == kMotherSlot || (slot == kSpouseSlot && current && current->IsMale());
    {
        Tpersonedit editor(this, db_, nullptr, female ? kNewFemale : kNewMale);
        editor.exec();
    }
    const int32_t created = LastCreatedPerson();
    const tperson* person = db_.Person(created);
    // Without a usable new record the family stays as it was and nothing is redrawn.
    if (!person || !person->InUse()) return;
    db_.Index.RebuildIndex(db_, 99);
    grid->RebuildRows();
    grid->PositionOnRow(0);
    // From here on the new person is treated as if dragged from the grid to the slot, so new and
    // existing persons are linked by the same rules.
    PersonDropped(kGridSlot, created, slot);
}

void Tfamilyedit::EditPersonOf(int slot) {
    HideList();
    StoreMarriage();
    // The rows are noted before the editor runs because the redraw below selects the first spouse
    // and child again.
    const int spouse = picture->listw->currentRow(), child = picture->listc->currentRow();
    int32_t person = 0;
    switch (slot) {
        case kPersonSlot: person = focus_.current; break;
        case kFatherSlot: person = lines_.father; break;
        case kMotherSlot: person = lines_.mother; break;
        case kSpouseSlot: person = spouse >= 0 ? lines_.spouses[spouse].person : 0; break;
        case kChildSlot: person = child >= 0 ? lines_.children[child].person : 0; break;
        default: break;
    }
    tperson* edited = db_.Person(person);
    if (!edited || !edited->InUse()) return;
    {
        Tpersonedit editor(this, db_, edited, kCompactEditor);
        editor.exec();
    }
    grid->RebuildRows();
    ShowCurrentPerson();
    // The edit may have shortened the lists, so a row is selected again only if it still exists.
    // The spouse comes first, as that loads the marriage.
    if (spouse >= 0 && spouse < picture->listw->count()) picture->listw->setCurrentRow(spouse);
    if (child >= 0 && child < picture->listc->count()) picture->listc->setCurrentRow(child);
}

void Tfamilyedit::PrintClick() {
    // Stored first so that the printed family includes edits still in the controls.
    StoreMarriage();
    tperson* person = db_.Person(focus_.current);
    if (!person || !person->InUse()) return;
    db_.CurrentPerson = focus_.current;
    FamilyGroupJob(Job(), *person);
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kFamilyGroupKind);
}

void Tfamilyedit::FilterClick() {
    StoreMarriage();
    OpenWindow(QStringLiteral("Tfiltersetup"), this);
    // The setup window may have changed the filter, so the index is rebuilt before the grid reads
    // its rows from it. The person shown stays the same, hence no redraw of the family.
    db_.Index.RebuildIndex(db_, 99);
    grid->RebuildRows();
    grid->PositionOnRow(0);
}

// Dragging ---------------------------------------------------------------------------------

int Tfamilyedit::SlotOfControl(const QObject* control) const {
    // Climbs from the control towards the window, because events and childAt often name an inner
    // widget. The viewport of listw, for example, leads to listw and so to the spouse slot.
    // Reaching the window without a match gives 0.
    for (const QObject* at = control; at && at != this; at = at->parent()) {
        if (at == picture->editperson) return kPersonSlot;
        if (at == picture->editfather) return kFatherSlot;
        if (at == picture->editmother) return kMotherSlot;
        if (at == picture->listw) return kSpouseSlot;
        if (at == picture->listc) return kChildSlot;
        if (at == grid) return kGridSlot;
    }
    return 0;
}

int Tfamilyedit::SlotAt(const QPoint& windowPosition) const {
    const QWidget* under = childAt(windowPosition);
    return under ? SlotOfControl(under) : 0;
}

int32_t Tfamilyedit::PersonInSlot(int slot, QObject* watched, const QPoint& position) const {
    // The position is in viewport coordinates, as itemAt expects. An empty area below the last
    // line gives row -1 and so person 0.
    auto lineAt = [&](const QListWidget* list, const std::vector<FamilyLine>& lines) {
        const QListWidgetItem* item = list->itemAt(position);
        const int row = item ? list->row(item) : -1;
        return row >= 0 && row < static_cast<int>(lines.size()) ? lines[row].person : 0;
    };
    switch (slot) {
        case kPersonSlot: return focus_.current;
        case kFatherSlot: return lines_.father;
        case kMotherSlot: return lines_.mother;
        case kSpouseSlot: return lineAt(picture->listw, lines_.spouses);
        case kChildSlot: return lineAt(picture->listc, lines_.children);
        // The event came from the inner viewport, so its position is first translated to the
        // coordinates of the whole grid.
        case kGridSlot: return grid->PersonAt(static_cast<QWidget*>(watched)->mapTo(grid, position));
        default: return 0;
    }
}

bool Tfamilyedit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == marriagepage->staplace && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        // Returning true keeps the key from the text box; the list opens instead.
        DropList(kPlace, 0, marriagepage->staplace);
        return true;
    }
    const int slot = SlotOfControl(watched);
    if (slot == 0) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: return MousePressed(watched, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: return MouseMoved(watched, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease: return MouseReleased(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick:
            // The lists and the grid report double clicks through their own signals, so only the
            // two parent boxes are handled here.
            if (slot == kFatherSlot || slot == kMotherSlot) {
                MakeCurrent(slot == kFatherSlot ? lines_.father : lines_.mother);
                return true;
            }
            break;
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

bool Tfamilyedit::MousePressed(QObject* watched, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    HideList();
    // Clears what is left of an earlier drag if its release never arrived.
    EndDrag();
    const int slot = SlotOfControl(watched);
    const int32_t person = PersonInSlot(slot, watched, event->position().toPoint());
    // A press on an empty slot or empty list area leaves dragSource_ at 0, so moving the mouse
    // from there cannot start a drag.
    if (person != 0) {
        dragSource_ = slot;
        dragPerson_ = person;
        pressPosition_ = event->globalPosition().toPoint();
    }
    // The boxes select no text: a press there only picks the person up.
    return slot == kPersonSlot || slot == kFatherSlot || slot == kMotherSlot;
}

bool Tfamilyedit::MouseMoved(QObject* watched, QMouseEvent* event) {
    // While nothing is being dragged, moves only update the summary. Returning false lets the
    // control handle the move as well.
    if (dragSource_ == 0 || !(event->buttons() & Qt::LeftButton)) {
        Summarise(PersonInSlot(SlotOfControl(watched), watched, event->position().toPoint()));
        return false;
    }
    const QPoint global = event->globalPosition().toPoint();
    if (!dragging_) {
        // A slightly shaky click must not become a drag. With a limit of 10 pixels, a move of 6
        // across and 3 down makes 9 and is still a click, while 7 and 3 start the drag.
        if ((global - pressPosition_).manhattanLength() < QApplication::startDragDistance()) return false;
        dragging_ = true;
        dragpanel->setText(ToQ(SlotText(db_, dragPerson_)));
        dragpanel->adjustSize();
        dragpanel->show();
        dragpanel->raise();
    }
    // The panel follows the mouse, centred on it, and stays inside the window.
    const QPoint at = mapFromGlobal(global);
    // In a window 830 wide with a panel 200 wide, a mouse at x = 800 asks for 700 but is held at
    // 630. The inner max keeps the upper limit from going below 0 when the panel is larger than
    // the window, since std::clamp needs ordered limits.
    const QPoint corner(std::clamp(at.x() - dragpanel->width() / 2, 0, std::max(0, width() - dragpanel->width())),
                        std::clamp(at.y() - dragpanel->height() / 2, 0, std::max(0, height() - dragpanel->height())));
    dragpanel->move(corner);
    const int over = SlotAt(at);
    // The grid gets no highlight, as it is a source of persons and not a place in the family
    // picture.
    picture->SetHighlight(over == kGridSlot ? 0 : over);
    return true;
}

bool Tfamilyedit::MouseReleased(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    // The values are copied because EndDrag clears them. The drag ends before the drop is carried
    // out, so the panel is gone if the drop asks the user something.
    const bool dropped = dragging_;
    const int source = dragSource_;
    const int32_t person = dragPerson_;
    EndDrag();
    // The button came up before the drag distance was reached, so this was a plain click and the
    // control gets the release.
    if (!dropped) return false;
    PersonDropped(source, person, SlotAt(mapFromGlobal(event->globalPosition().toPoint())));
    return true;
}

void Tfamilyedit::EndDrag() {
    dragging_ = false;
    dragSource_ = 0;
    dragPerson_ = 0;
    dragpanel->hide();
    picture->SetHighlight(0);
}

// Shared records --------------------------------------------------------------------------

void Tfamilyedit::DropList(uint16_t kind, int row, QWidget* anchor) {
    const tfamily* family = db_.Family(shownMarriage_);
    if (!family) return;
    // A picked place is held in the window until the marriage is stored, so the list must mark the
    // pending one. Sources and notes are read from the family, where ListPicked writes them at
    // once.
    const int32_t current = kind == kPlace    ? pendingPlaces_[row]
                            : kind == kSource ? family->Events[row].Source
                                              : family->SharedNotes[row];
    comgrid->Toggle(db_.Shared, {kind, row}, current, anchor, kind != kPlace);
}

void Tfamilyedit::HideList() { comgrid->hide(); }

void Tfamilyedit::ListPicked(int32_t record) {
    tfamily* family = db_.Family(shownMarriage_);
    if (!family) return;
    const auto [kind, row] = comgrid->OpenedFor();
    if (kind == kPlace) {
        QLineEdit* place = row == 0 ? marriagepage->staplace : marriagepage->v6place;
        place->setText(ToQ(db_.Shared.SharedTitle(record)));
        // setText clears the modified flag of a line edit, so it has to be set afterwards for the
        // picked place to count as an edit.
        place->setModified(true);
        pendingPlaces_[row] = record;
        place->setFocus();
    } else {
        // Refers to the field inside the family, so the assignment below changes the record
        // itself. Picking the record already in use leaves the Modified flag alone.
        int32_t& slot = kind == kSource ? family->Events[row].Source : family->SharedNotes[row];
        if (slot != record) {
            slot = record;
            db_.Modified = true;
        }
    }
    UpdateImages();
}

void Tfamilyedit::PlaceEditorClick(int row) {
    HideList();
    if (!db_.Family(shownMarriage_)) return;
    QLineEdit* box = row == 0 ? marriagepage->staplace : marriagepage->v6place;
    // An empty result means no place was chosen, and the marriage is not marked as changed. A
    // chosen one is held like a pick from the list and written with the marriage.
    if (const std::optional<int32_t> chosen = EditPlaceOfBox(this, db_, box)) {
        pendingPlaces_[row] = *chosen;
        marriageChanged_ = true;
    }
    UpdateImages();
}

void Tfamilyedit::SourceEditorClick(int row) {
    HideList();
    tfamily* family = db_.Family(shownMarriage_);
    if (!family) return;
    EditEventSource(this, db_, family->Events[row].Source);
    UpdateImages();
}

void Tfamilyedit::NoteEditClick() {
    HideList();
    tfamily* family = db_.Family(shownMarriage_);
    if (!family) return;
    // Which of the family's notes is edited depends on the one the notes page is showing.
    EditNote(this, db_, FamilyNoteToEdit(*family, notespage->Shown()));
    UpdateImages();
}

void RegisterFamilyEditorWindow() {
    RegisterWindow(QStringLiteral("Tfamilyedit"), [](QWidget* owner, int) {
        // Starts with the database's current person and ignores the number OpenWindow may pass.
        // exec is modal, so the window on the stack lives until it is closed.
        Tfamilyedit editor(owner, DB(), DB().CurrentPerson);
        editor.exec();
    });
}

}  // namespace kinreed
