/*
 * Lets the user choose a report kind with its persons, contents, sorting and header, then opens
 * the report. The constructor builds the pages and ShowChoices fills them from the settings;
 * Choices reads the controls back into the same structure. Changing the kind swaps the stacked
 * pages, rebuilds the scope list and ends in ScopeChanged, which enables the options that fit the
 * kind and scope. OkClick stores the choices, prepares the shared job and opens the report window,
 * leaving this dialog open for another report. Closing stores the choices once more.
 */
#include "reports/listsetup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/programdir.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "entry/persgrid.h"
#include "reports/formjob.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 473, kHelpContext = 17;
constexpr int kPersonsTab = 874, kContentsTab = 820, kOtherTab = 1659;
// Kind k takes text 802 + k - 2, so kind 3 shows text 803; the last kind is outside this run and
// shows 880.
constexpr int kFirstKindText = 802, kSharedDataKindText = 880;
constexpr int kFilterText = 845, kTagDefine = 846;
constexpr int kPictureSizeText = 815, kMarginsText = 1501, kFirstPageText = 1500;
constexpr int kPlacesText = 1670, kSourcesText = 1671, kNotesText = 1672;
constexpr int kTitleText = 861;
// Texts of this window.
constexpr int kReportText = 2129, kScopeText = 2130, kGenerationsText = 2113;
// Sort choice n shows text 2101 + n - 1, so choice 6 shows 2106. Text 2108 belongs to the header
// group, so the run has room for seven choices.
constexpr int kSortGroup = 2100, kFirstSortText = 2101, kHeaderGroup = 2108;
constexpr int kPageNumberText = 2109, kDateText = 2110, kClosingIndexText = 2111, kPreviewText = 2112;
constexpr int kStartNumberText = 2114, kPersonPicturesText = 2115, kFamilyPicturesText = 2116;
constexpr int kCellSizeText = 2117, kMosaicPersonsText = 2118, kMosaicFamiliesText = 2119;
constexpr int kAllNamesText = 2120, kSomeNamesText = 2121, kUpToText = 2122;
constexpr int kDetailText = 2123, kOverviewText = 2124, kAllRecordsText = 2125, kRecordsWithContentsText = 2126;
constexpr int kFormText = 2127, kNoOptionsText = 2128;
constexpr int kTagOk = 459, kTagHelp = 85, kTagClose = 460;
constexpr int kNothingToPrint = 12;  // language text 27
constexpr int kInformationCaption = 48;
// kGenerationSort is an index into the radio buttons `s`, which count from 1; kFormKind is
// compared with the chosen kind to decide whether a form file must be loaded.
constexpr int kFormKind = 11, kGenerationSort = 6;
constexpr int32_t kListMarginRecord = 1;
constexpr int kNumberLength = 4, kPatternLength = 15, kOptionRows = 11;
constexpr int kWidth = 900, kHeight = 600;

// Returns the control it names, so that creating, naming and assigning fit in one expression while
// the control keeps its own type.
template <class Control>
Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// maxLength limits the characters, not the value. The contents stay text all the way into
// ListSetupChoices, so an emptied box arrives there as an empty string.
QLineEdit* NumberEdit(const char* name, int maxLength, QWidget* parent) {
    auto* edit = Named(new QLineEdit(parent), QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setMaximumWidth(80);
    return edit;
}

// Index of the contents and persons pages in their stacks.
int StackIndex(ContentsPage page) { return static_cast<int>(page); }
int StackIndex(PersonsPage page) { return static_cast<int>(page); }

// One row: a caption and its control.
void AddRow(QGridLayout* layout, int text, QWidget* control) {
    // rowCount is 1 for a new QGridLayout, so the first pair lands in row 1 and the next in row 2.
    // The caption is created on the control's parent, so both sit on the same page.
    const int row = layout->rowCount();
    auto* caption = new TLangLabel(text, control->parentWidget());
    caption->SetBuddy(control);
    layout->addWidget(caption, row, 0);
    layout->addWidget(control, row, 1, Qt::AlignLeft);
}

}  // namespace

Tlistsetup::Tlistsetup(QWidget* owner, Database& db) : QDialog(owner), db_(db) {
    setObjectName(QStringLiteral("listsetup"));  // names the grid's stored column widths
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    SetHelpContext(this, kHelpContext);

    printtype = Named(new QListWidget(this), QStringLiteral("printtype"));
    // Rows follow the kinds without gaps, so row r stands for kind kFirstSetupKind + r. Kind and
    // ShowChoices convert by that sum, so an extra entry in between would shift them.
    for (int32_t kind = kFirstSetupKind; kind <= kLastSetupKind; ++kind)
        printtype->addItem(WithoutMnemonic(LangQ(kind == kLastSetupKind ? kSharedDataKindText : kFirstKindText + kind - 2)));
    printtype->setMaximumWidth(230);

    page = Named(new QTabWidget(this), QStringLiteral("page"));
    page->addTab(BuildPersonsPage(), WithoutMnemonic(LangQ(kPersonsTab)));
    page->addTab(BuildContentsPage(), WithoutMnemonic(LangQ(kContentsTab)));
    page->addTab(BuildOtherPage(), WithoutMnemonic(LangQ(kOtherTab)));

    okbut = Named(new TLangButton(kTagOk, this), QStringLiteral("okbut"));
    helpbut = Named(new TLangButton(kTagHelp, this), QStringLiteral("helpbut"));
    closebut = Named(new TLangButton(kTagClose, this), QStringLiteral("closebut"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbut);
    buttons->addWidget(helpbut);
    buttons->addWidget(closebut);

    auto* kinds = new QVBoxLayout;
    kinds->addWidget(new TLangLabel(kReportText, this));
    kinds->addWidget(printtype, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(kinds);
    body->addWidget(page, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // A focused auto-default button would take over the Enter key from okbut. The pages are
    // already in the dialog at this point, so findChildren reaches their buttons too.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    okbut->setDefault(true);
    resize(kWidth, kHeight);

    // The stored choices go in before the signals are connected, so filling the controls does not
    // set off KindChanged and ScopeChanged half-way; ShowChoices calls both itself.
    ShowChoices(ReadListSetup(Profile(), db_));
    connect(printtype, &QListWidget::currentRowChanged, this, &Tlistsetup::KindChanged);
    connect(pselcombo, &QComboBox::currentIndexChanged, this, &Tlistsetup::ScopeChanged);
    connect(okbut, &QPushButton::clicked, this, &Tlistsetup::OkClick);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(closebut, &QPushButton::clicked, this, &QDialog::accept);
    grid->PositionOnRow(db_.CurrentGridRow);
}

QWidget* Tlistsetup::BuildPersonsPage() {
    Notebook1 = Named(new QStackedWidget, QStringLiteral("Notebook1"));
    auto* persons = Named(new QWidget, QStringLiteral("persons"));
    pselcombo = Named(new QComboBox(persons), QStringLiteral("pselcombo"));
    filter = Named(new TLangCheckBox(kFilterText, persons), QStringLiteral("filter"));
    define = Named(new TLangButton(kTagDefine, persons), QStringLiteral("define"));
    Edit1 = NumberEdit("Edit1", kNumberLength, persons);
    grid = new tpersgrid(this, db_, db_.Index, persons);
    auto* choices = new QGridLayout;
    AddRow(choices, kScopeText, pselcombo);
    AddRow(choices, kGenerationsText, Edit1);
    auto* row = new QHBoxLayout;
    row->addLayout(choices);
    row->addStretch();
    row->addWidget(filter);
    row->addWidget(define);
    auto* layout = new QVBoxLayout(persons);
    layout->addLayout(row);
    layout->addWidget(grid, 1);
    // The order of adding must match PersonsPage, since StackIndex uses the enumerator's value as
    // the page index.
    Notebook1->addWidget(persons);
    Notebook1->addWidget(Named(new QWidget, QStringLiteral("blank")));
    // The filter window reads and writes its conditions in the settings itself, so nothing comes
    // back here; the state of the `filter` box is kept apart from them.
    connect(define, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("Tfiltersetup"), this); });
    return Notebook1;
}

QWidget* Tlistsetup::BuildContentsPage() {
    notebook2 = Named(new QStackedWidget, QStringLiteral("notebook2"));
    // In the order of ContentsPage.
    notebook2->addWidget(BuildMultipleDataPage());
    notebook2->addWidget(BuildFormPage());
    notebook2->addWidget(BuildMosaicPage());
    notebook2->addWidget(BuildLetterPage());
    auto* blank = Named(new QWidget, QStringLiteral("blank"));
    auto* blankLayout = new QVBoxLayout(blank);
    blankLayout->addWidget(new TLangLabel(kNoOptionsText, blank), 0, Qt::AlignCenter);
    notebook2->addWidget(blank);
    notebook2->addWidget(BuildSharedDataPage());
    return notebook2;
}

QWidget* Tlistsetup::BuildMultipleDataPage() {
    auto* multdata = Named(new QWidget, QStringLiteral("multdata"));
    auto* boxes = new QGridLayout;
    for (int n = 1; n <= kContentsOptions; ++n) {
        // A positive number is a language text. Otherwise its negative selects a caption from the
        // database header, so -3 asks for Header.Caption(3).
        const int caption = OptionCaption(n);
        d[n] = Named(new QCheckBox(multdata), QStringLiteral("d%1").arg(n));
        SetCaption(d[n], caption > 0 ? LangQ(caption) : ToQ(db_.Header.Caption(-caption)));
        // Fills downwards, eleven to a column: option 11 goes to row 10 of column 0, option 12 to
        // row 0 of column 1.
        boxes->addWidget(d[n], (n - 1) % kOptionRows, (n - 1) / kOptionRows);
    }
    Edit2 = NumberEdit("Edit2", 9, multdata);
    Edit3 = Named(new QLineEdit(multdata), QStringLiteral("Edit3"));
    Edit4 = Named(new QLineEdit(multdata), QStringLiteral("Edit4"));
    for (QLineEdit* pattern : {Edit3, Edit4}) {
        pattern->setMaxLength(kPatternLength);
        pattern->setMaximumWidth(160);
    }
    pictsize = NumberEdit("pictsize", 3, multdata);
    auto* texts = new QGridLayout;
    AddRow(texts, kStartNumberText, Edit2);
    AddRow(texts, kPersonPicturesText, Edit3);
    AddRow(texts, kFamilyPicturesText, Edit4);
    AddRow(texts, kPictureSizeText, pictsize);
    texts->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(multdata);
    layout->addLayout(boxes);
    layout->addSpacing(8);
    layout->addLayout(texts);
    layout->addStretch();
    return multdata;
}

QWidget* Tlistsetup::BuildFormPage() {
    auto* list = Named(new QWidget, QStringLiteral("list"));
    formlist = Named(new QListWidget(list), QStringLiteral("formlist"));
    // List rows and forms_ must keep the same order, because LoadChosenForm uses the selected row
    // as the index into forms_.
    forms_ = ListFormFiles(ProgramDir());
    for (const FormFileEntry& form : forms_) formlist->addItem(ToQ(form.title));
    auto* layout = new QVBoxLayout(list);
    layout->addWidget(new TLangLabel(kFormText, list));
    layout->addWidget(formlist, 1);
    return list;
}

QWidget* Tlistsetup::BuildMosaicPage() {
    auto* mosaic = Named(new QWidget, QStringLiteral("mosaic"));
    edrows = NumberEdit("edrows", kNumberLength, mosaic);
    percheck = Named(new TLangCheckBox(kMosaicPersonsText, mosaic), QStringLiteral("percheck"));
    famcheck = Named(new TLangCheckBox(kMosaicFamiliesText, mosaic), QStringLiteral("famcheck"));
    auto* rows = new QGridLayout;
    AddRow(rows, kCellSizeText, edrows);
    rows->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(mosaic);
    layout->addLayout(rows);
    layout->addWidget(percheck);
    layout->addWidget(famcheck);
    layout->addStretch();
    return mosaic;
}

QWidget* Tlistsetup::BuildLetterPage() {
    auto* charlimit = Named(new QWidget, QStringLiteral("charlimit"));
    allnames = Named(new TLangRadioButton(kAllNamesText, charlimit), QStringLiteral("allnames"));
    somenames = Named(new TLangRadioButton(kSomeNamesText, charlimit), QStringLiteral("somenames"));
    limit1 = Named(new QLineEdit(charlimit), QStringLiteral("limit1"));
    limit2 = Named(new QLineEdit(charlimit), QStringLiteral("limit2"));
    // Qt emits textEdited for typing but not for setText, so the handler can replace the text
    // without calling itself.
    for (QLineEdit* limit : {limit1, limit2}) {
        limit->setMaxLength(1);
        limit->setMaximumWidth(40);
        // One letter, shown and kept as a capital.
        connect(limit, &QLineEdit::textEdited, limit, [limit](const QString& text) { limit->setText(text.toUpper()); });
    }
    auto* letters = new QHBoxLayout;
    letters->addWidget(somenames);
    letters->addWidget(limit1);
    letters->addWidget(new TLangLabel(kUpToText, charlimit));
    letters->addWidget(limit2);
    letters->addStretch();
    auto* layout = new QVBoxLayout(charlimit);
    layout->addWidget(allnames);
    layout->addLayout(letters);
    layout->addStretch();
    return charlimit;
}

QWidget* Tlistsetup::BuildSharedDataPage() {
    auto* commondata = Named(new QWidget, QStringLiteral("commondata"));
    // Qt makes radio buttons with the same parent exclude one another. These seven share one
    // parent, so without a QButtonGroup for each column, choosing places would clear the choice of
    // detail or overview.
    auto group = [commondata](std::initializer_list<QRadioButton*> radios) {
        auto* box = new QButtonGroup(commondata);
        auto* column = new QVBoxLayout;
        for (QRadioButton* radio : radios) {
            box->addButton(radio);
            column->addWidget(radio);
        }
        column->addStretch();
        return column;
    };
    sel_placdata = Named(new TLangRadioButton(kPlacesText, commondata), QStringLiteral("sel_placdata"));
    sel_sourcedata = Named(new TLangRadioButton(kSourcesText, commondata), QStringLiteral("sel_sourcedata"));
    sel_notedata = Named(new TLangRadioButton(kNotesText, commondata), QStringLiteral("sel_notedata"));
    cdatadetail = Named(new TLangRadioButton(kDetailText, commondata), QStringLiteral("cdatadetail"));
    cdataoverview = Named(new TLangRadioButton(kOverviewText, commondata), QStringLiteral("cdataoverview"));
    cdataall = Named(new TLangRadioButton(kAllRecordsText, commondata), QStringLiteral("cdataall"));
    cdataext = Named(new TLangRadioButton(kRecordsWithContentsText, commondata), QStringLiteral("cdataext"));
    auto* layout = new QHBoxLayout(commondata);
    layout->addLayout(group({sel_placdata, sel_sourcedata, sel_notedata}));
    layout->addLayout(group({cdatadetail, cdataoverview}));
    layout->addLayout(group({cdataall, cdataext}));
    return commondata;
}

QWidget* Tlistsetup::BuildOtherPage() {
    auto* other = new QWidget;
    auto* sorting = Named(new TLangGroupBox(kSortGroup, other), QStringLiteral("sorting"));
    auto* sortLayout = new QVBoxLayout(sorting);
    for (int n = 1; n <= kSortChoices; ++n) {
        s[n] = Named(new TLangRadioButton(kFirstSortText + n - 1, sorting), QStringLiteral("s%1").arg(n));
        sortLayout->addWidget(s[n]);
    }
    auto* header = Named(new TLangGroupBox(kHeaderGroup, other), QStringLiteral("header"));
    di1 = Named(new TLangCheckBox(kTitleText, header), QStringLiteral("di1"));
    di2 = Named(new TLangCheckBox(kPageNumberText, header), QStringLiteral("di2"));
    di3 = Named(new TLangCheckBox(kDateText, header), QStringLiteral("di3"));
    di4 = Named(new TLangCheckBox(kClosingIndexText, header), QStringLiteral("di4"));
    auto* headerLayout = new QVBoxLayout(header);
    for (QCheckBox* box : {di1, di2, di3, di4}) headerLayout->addWidget(box);
    fpage = NumberEdit("fpage", kNumberLength, other);
    edpagecount = NumberEdit("edpagecount", kNumberLength, other);
    margbut = Named(new TLangButton(kMarginsText, other), QStringLiteral("margbut"));
    auto* numbers = new QGridLayout;
    AddRow(numbers, kFirstPageText, fpage);
    AddRow(numbers, kPreviewText, edpagecount);
    // rowCount is taken after the two AddRow calls, so the button lands under them, in row 3.
    numbers->addWidget(margbut, numbers->rowCount(), 0, Qt::AlignLeft);
    auto* right = new QVBoxLayout;
    right->addWidget(header);
    right->addLayout(numbers);
    right->addStretch();
    auto* layout = new QHBoxLayout(other);
    layout->addWidget(sorting, 0, Qt::AlignTop);
    layout->addLayout(right);
    layout->addStretch();
    connect(margbut, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("Tmargadj_f"), this, kListMarginRecord); });
    return other;
}

// Shows a whole set of choices. Some values outside their range fall back to a valid one: sort
// code 0 becomes 1, and a shared kind other than 2 or 3 selects places.
void Tlistsetup::ShowChoices(const ListSetupChoices& choices) {
    for (int n = 1; n <= kContentsOptions; ++n) d[n]->setChecked(choices.options[n]);
    Edit1->setText(ToQ(choices.generationLimit));
    Edit2->setText(ToQ(choices.startNumber));
    Edit3->setText(ToQ(choices.personPictures));
    Edit4->setText(ToQ(choices.familyPictures));
    pictsize->setText(ToQ(choices.pictureSize));
    edrows->setText(ToQ(choices.mosaicCell));
    percheck->setChecked(choices.mosaicPersons);
    famcheck->setChecked(choices.mosaicFamilies);
    (choices.allNames ? allnames : somenames)->setChecked(true);
    limit1->setText(ToQ(choices.lowerLetter));
    limit2->setText(ToQ(choices.upperLetter));
    (choices.sharedKind == 2 ? sel_sourcedata : choices.sharedKind == 3 ? sel_notedata : sel_placdata)->setChecked(true);
    (choices.sharedOverview ? cdataoverview : cdatadetail)->setChecked(true);
    (choices.allShared ? cdataall : cdataext)->setChecked(true);
    s[std::clamp(choices.sortCode, 1, kSortChoices)]->setChecked(true);
    di1->setChecked(choices.headerTitle);
    di2->setChecked(choices.headerPageNumber);
    di3->setChecked(choices.headerDate);
    di4->setChecked(choices.closingIndex);
    fpage->setText(ToQ(choices.firstPage));
    edpagecount->setText(ToQ(choices.previewLimit));
    filter->setChecked(choices.filter);
    // With three forms in the list, a stored position 7 becomes 2. An empty list keeps no
    // selection, which LoadChosenForm checks for.
    if (formlist->count() > 0) formlist->setCurrentRow(std::min(choices.formPosition, formlist->count() - 1));
    printtype->setCurrentRow(choices.kind - kFirstSetupKind);
    // Fills the scope list for the kind, so it has to run before the stored scope position can be
    // chosen. A position beyond the list leaves the one KindChanged picked.
    KindChanged();
    if (choices.scopePosition < pselcombo->count()) pselcombo->setCurrentIndex(choices.scopePosition);
    // Called again because the scope may have changed since KindChanged and, from the constructor,
    // no signal is connected yet.
    ScopeChanged();
}

// With no row selected, currentRow is -1 and the first kind is returned.
int32_t Tlistsetup::Kind() const { return std::max(0, printtype->currentRow()) + kFirstSetupKind; }

ListSetupChoices Tlistsetup::Choices() const {
    ListSetupChoices choices;
    choices.kind = Kind();
    // This is a place in the scope list of the current kind, not a scope code, so it has to be
    // read together with `kind`.
    choices.scopePosition = std::max(0, pselcombo->currentIndex());
    choices.formPosition = std::max(0, formlist->currentRow());
    for (int n = 1; n <= kSortChoices; ++n)
        if (s[n]->isChecked()) choices.sortCode = n;
    // A checked box counts even while it is disabled, so a mark set for one kind survives in the
    // choices while another kind is shown.
    for (int n = 1; n <= kContentsOptions; ++n) choices.options[n] = d[n]->isChecked();
    choices.allNames = allnames->isChecked();
    choices.headerTitle = di1->isChecked();
    choices.headerPageNumber = di2->isChecked();
    choices.headerDate = di3->isChecked();
    choices.closingIndex = di4->isChecked();
    choices.filter = filter->isChecked();
    choices.generationLimit = FromQ(Edit1->text());
    choices.startNumber = FromQ(Edit2->text());
    choices.firstPage = FromQ(fpage->text());
    choices.personPictures = FromQ(Edit3->text());
    choices.familyPictures = FromQ(Edit4->text());
    choices.pictureSize = FromQ(pictsize->text());
    choices.previewLimit = FromQ(edpagecount->text());
    choices.mosaicCell = FromQ(edrows->text());
    choices.mosaicPersons = percheck->isChecked();
    choices.mosaicFamilies = famcheck->isChecked();
    // ShowChoices sets the boxes with setText, which bypasses the handler for typed letters, so
    // the text is turned into capitals here as well.
    choices.lowerLetter = FromQ(limit1->text().toUpper());
    choices.upperLetter = FromQ(limit2->text().toUpper());
    choices.sharedKind = sel_sourcedata->isChecked() ? 2 : sel_notedata->isChecked() ? 3 : 1;
    choices.sharedOverview = cdataoverview->isChecked();
    choices.allShared = cdataall->isChecked();
    return choices;
}

// Adapts the window to the kind. The scope is carried over by its code and not its position: if
// code 4 stood first in the old list and stands third in the new one, the third entry is chosen.
// Where the new list lacks the code, the first entry is taken.
void Tlistsetup::KindChanged() {
    const int32_t kind = Kind();
    notebook2->setCurrentIndex(StackIndex(ContentsPageOfKind(kind)));
    Notebook1->setCurrentIndex(StackIndex(PersonsPageOfKind(kind)));
    // The scope list of the kind, keeping the scope chosen before where the kind offers it.
    const int32_t previous = pselcombo->currentData().isValid() ? pselcombo->currentData().toInt() : 0;
    {
        // clear and the first addItem change the current index, and each change would run
        // ScopeChanged on a half-built list. One call after the block replaces them.
        const QSignalBlocker quiet(pselcombo);
        pselcombo->clear();
        for (const ScopeEntry& scope : ScopesOfKind(kind))
            pselcombo->addItem(WithoutMnemonic(LangQ(scope.text)), scope.code);
        const int kept = pselcombo->findData(previous);
        pselcombo->setCurrentIndex(kept >= 0 ? kept : 0);
    }
    ScopeChanged();
}

void Tlistsetup::ScopeChanged() {
    const int32_t kind = Kind();
    // An empty scope list has no current data, which reads as scope 0.
    const int32_t scope = pselcombo->currentData().toInt();
    Edit1->setEnabled(ScopeHasGenerationLimit(scope));
    // Options are greyed, not cleared, so their marks are still there when a kind or scope that
    // allows them is chosen again.
    for (int n = 1; n <= kContentsOptions; ++n) d[n]->setEnabled(OptionEnabled(kind, scope, n));
    for (int n = 1; n <= kSortChoices; ++n) s[n]->setEnabled(SortChoiceEnabled(kind, scope, n));
    if (kind == kBookReport) s[kGenerationSort]->setChecked(true);  // the book numbers its persons by generation
}

// Stores first, so the choices are kept even if no report results. A form is loaded into the job
// ahead of PrepareListJob; when that fails the user has already been told, so the method just
// returns.
void Tlistsetup::OkClick() {
    const ListSetupChoices choices = Choices();
    StoreListSetup(choices, Profile(), db_);
    tlistparm& job = Job();
    if (choices.kind == kFormKind && !LoadChosenForm(job)) return;
    UI().SetBusyCursor(true);
    const ListJobOutcome outcome = PrepareListJob(db_, Profile(), choices, grid->CurrentPerson(), job);
    // Switched off before the outcome is looked at, so the busy cursor does not stay on during the
    // message or the report window.
    UI().SetBusyCursor(false);
    if (outcome == ListJobOutcome::NothingToPrint) {
        ShowNumberedError(kNothingToPrint, true);
        return;
    }
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, job.Kind);
    if (FollowsWithClosingIndex(choices)) {
        // The closing index reuses the job of the report, so the job is turned after the first
        // OpenWindow. The second call passes the Kind the job has by then, and the returned kind
        // goes into the job afterwards.
        const int32_t kind = TurnIntoClosingIndex(job);
        OpenWindow(QStringLiteral("Tlistwind5_f"), this, job.Kind);
        job.Kind = kind;
    }
}

// Loads the form of the selected row into the job. The job is touched in the last step, so a
// missing selection or a file that fails to load leaves it as it was.
bool Tlistsetup::LoadChosenForm(tlistparm& job) {
    const int row = formlist->currentRow();
    if (row < 0 || row >= static_cast<int>(forms_.size())) {
        ShowNumberedError(kNothingToPrint, true);
        return false;
    }
    auto form = std::make_shared<FormDocument>();
    const std::string path =
        PathFromQ(QDir(PathToQ(ProgramDir())).filePath(PathToQ(forms_[static_cast<size_t>(row)].fileName)));
    const FormOutcome outcome = LoadFormFile(path, *form);
    if (!outcome.ok) {
        UI().ShowMessage(LangText(kInformationCaption), outcome.message);
        return false;
    }
    AttachForm(job, std::move(form));
    return true;
}

// QDialog calls done from both accept and reject, so the close button, Escape and the window's own
// close box store the choices alike.
void Tlistsetup::done(int result) {
    StoreListSetup(Choices(), Profile(), db_);
    QDialog::done(result);
}

void RegisterListSetupWindow() {
    RegisterWindow(QStringLiteral("Tlistsetup"), [](QWidget* owner, int) {
        Tlistsetup window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
