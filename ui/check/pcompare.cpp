/*
 * Keeps two person numbers in panels_ and a candidate list shown by the grid, and holds both in
 * step with the database while persons are edited, merged or deleted. LoadPanel moves the grid's
 * person into a panel, and the buttons then act on the numbers in panels_. A number can outlive
 * its person, so records are looked up anew for each action. Changes to records end in
 * RefreshAfterChange, which updates the panels, the candidates and the grid. Validation is stopped
 * while the window exists, and its timer is started again by the destructor.
 */
#include "check/pcompare.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/qtext.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "check/pcomparecriterion.h"
#include "check/pcomparegaps.h"
#include "check/pcomparemerge.h"
#include "check/pcomparepanel.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "data/validation.h"
#include "entry/persgrid.h"
#include "entry/personedit.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 262, kHelpContext = 31, kMergeQuestion = 261;
constexpr int kCloseTag = 460, kHelpTag = 85, kFamilyTag = 922, kShowTag = 256, kDeleteTag = 257;
constexpr int kMergeTag = 258, kMergeIntoOneTag = 2250, kCriterionTag = 1169;
constexpr int kTextDeleting = 1179, kTextInformation = 48;
constexpr int kTextMergeIntoOneCaption = 2269, kTextMergeIntoOneQuestion = 2266, kTextTakeFromList = 2272;

// A number counts only when it has a record and that record is in use, so one that is found but
// out of use fails too.
bool InUse(const Database& db, int32_t person) {
    const tperson* p = db.Person(person);
    return p && p->InUse();
}

}  // namespace

// A single choice shared by every window of this type. It is returned by reference so that it can
// be assigned, as CriterionClick does.
CandidateChoice& Tpcompare_f::Choice() {
    static CandidateChoice choice;
    return choice;
}

Tpcompare_f::Tpcompare_f(QWidget* owner, Database& db)
    : QDialog(owner),
      closebut(new TLangSpeedButton(kCloseTag, this)),
      helpbut(new TLangSpeedButton(kHelpTag, this)),
      familybut(new TLangSpeedButton(kFamilyTag, this)),
      mergebut(new TLangButton(kMergeTag, this)),
      mergeonebut(new TLangButton(kMergeIntoOneTag, this)),
      listbut(new TLangButton(kCriterionTag, this)),
      db_(db) {
    setObjectName(QStringLiteral("pcompare"));
    setWindowTitle(LangQ(kCaptionText));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    SetHelpContext(this, kHelpContext);
    // Deleting and merging change several records one after the other without a lock.
    StopValidation();
    grid = new tpersgrid(this, db_, candidates_, this);

    auto* tools = new QHBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(closebut), static_cast<QWidget*>(helpbut), static_cast<QWidget*>(familybut)})
        tools->addWidget(button);
    tools->addStretch(1);

    auto* panelsRow = new QHBoxLayout;
    for (int panel = 0; panel < 2; ++panel) {
        pname[panel] = new QLineEdit(this);
        pname[panel]->setReadOnly(true);
        pname[panel]->setObjectName(QStringLiteral("pname%1").arg(panel + 1));
        list[panel] = new QListWidget(this);
        list[panel]->setObjectName(QStringLiteral("list%1").arg(panel + 1));
        loadlist[panel] = new QToolButton(this);
        loadlist[panel]->setObjectName(QStringLiteral("loadlist%1").arg(panel + 1));
        loadlist[panel]->setArrowType(Qt::UpArrow);
        loadlist[panel]->setToolTip(WithoutMnemonic(LangQ(kTextTakeFromList)));
        visbut[panel] = new TLangButton(kShowTag, this);
        sletbut[panel] = new TLangButton(kDeleteTag, this);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(loadlist[panel]);
        buttons->addStretch(1);
        buttons->addWidget(visbut[panel]);
        buttons->addWidget(sletbut[panel]);
        auto* column = new QVBoxLayout;
        column->addWidget(pname[panel]);
        column->addWidget(list[panel], 1);
        column->addLayout(buttons);
        panelsRow->addLayout(column, 1);
        // The panel number is captured by value, so each button keeps its own 0 or 1 after the
        // loop.
        connect(loadlist[panel], &QToolButton::clicked, this, [this, panel] { LoadPanel(panel); });
        connect(visbut[panel], &QPushButton::clicked, this, [this, panel] { ShowClick(panel); });
        connect(sletbut[panel], &QPushButton::clicked, this, [this, panel] { DeleteClick(panel); });
    }
    auto* actions = new QHBoxLayout;
    actions->addWidget(mergebut);
    actions->addWidget(mergeonebut);
    actions->addStretch(1);
    actions->addWidget(listbut);

    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addLayout(panelsRow, 3);
    column->addLayout(actions);
    column->addWidget(grid, 2);
    resize(960, 720);

    connect(closebut, &QToolButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QToolButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(familybut, &QToolButton::clicked, this, [this] {
        // The family editor opens without a person of its own.
        const int32_t current = db_.CurrentPerson;
        // The 0 holds only while the editor is open; the number from before is put back before
        // anything is refreshed.
        db_.CurrentPerson = 0;
        OpenWindow(QStringLiteral("Tfamilyedit"), this);
        db_.CurrentPerson = current;
        RefreshAfterChange();
    });
    connect(mergebut, &QPushButton::clicked, this, &Tpcompare_f::MergeClick);
    connect(mergeonebut, &QPushButton::clicked, this, &Tpcompare_f::MergeIntoOneClick);
    connect(listbut, &QPushButton::clicked, this, &Tpcompare_f::CriterionClick);
    connect(grid, &tpersgrid::onpdelete, this, &Tpcompare_f::RefreshAfterChange);

    // Each new window starts with all persons, but only the criterion is reset: the two texts of
    // the last choice remain and appear again in the criterion dialog.
    Choice().criterion = kAllPersons;
    candidates_.Fill(db_, db_.Index.Kind(), {});
    BuildList();
    // Both numbers are still 0 here, so these calls leave the show, delete and merge buttons
    // disabled until a person is loaded.
    ShowPanel(0);
    ShowPanel(1);
}

// Pairs with StopValidation in the constructor; from here it runs however the dialog was closed.
Tpcompare_f::~Tpcompare_f() { StartValidationTimer(); }

void Tpcompare_f::BuildList() {
    BuildCandidateList(db_, Choice(), candidates_);
    grid->RebuildRows();
    grid->PositionOnRow(0);
}

// A grid person who is not in use leaves the panel as it was. The same person may stand in both
// panels.
void Tpcompare_f::LoadPanel(int panel) {
    const int32_t person = grid->CurrentPerson();
    if (!InUse(db_, person)) return;
    panels_[panel] = person;
    ShowPanel(panel);
}

void Tpcompare_f::ShowPanel(int panel) {
    list[panel]->clear();
    // A person gone since the last call is turned into 0, which EnableButtons relies on, as it
    // tests only for 0 and not the record.
    if (!InUse(db_, panels_[panel])) panels_[panel] = 0;
    const tperson* person = db_.Person(panels_[panel]);
    pname[panel]->setText(person ? ToQ(DisplayName(*person, true)) : QString());
    if (person)
        for (const std::string& line : PersonPanelLines(db_, *person)) list[panel]->addItem(ToQ(line));
    EnableButtons();
}

void Tpcompare_f::EnableButtons() {
    for (int panel = 0; panel < 2; ++panel) {
        visbut[panel]->setEnabled(panels_[panel] != 0);
        sletbut[panel]->setEnabled(panels_[panel] != 0);
    }
    const bool both = panels_[0] != 0 && panels_[1] != 0;
    mergebut->setEnabled(both);
    // Merging into one removes the second person, so the two must differ: with person 12 in both
    // panels mergebut is enabled but mergeonebut is not.
    mergeonebut->setEnabled(both && panels_[0] != panels_[1]);
}

// First treats the two panel persons, whose sort keys may have changed, then sweeps the whole list
// for persons no longer in use. The sweep runs from the last place to the first, so that a removal
// does not shift the places still to be visited.
void Tpcompare_f::RefreshAfterChange() {
    for (int panel = 0; panel < 2; ++panel) {
        // Copied before ShowPanel, which sets the number of a deleted person to 0. A panel person
        // can be absent from the candidates when a later criterion left them out, and is then not
        // updated there.
        const int32_t person = panels_[panel];
        if (InUse(db_, person) && candidates_.IndexOf(person) >= 0)
            candidates_.UpdateInIndex(db_, *db_.Person(person));
        else if (!InUse(db_, person))
            candidates_.RemoveFromIndex(person);
        ShowPanel(panel);
    }
    // Persons deleted elsewhere (the grid's popup, an editor) leave the list too.
    for (int32_t i = candidates_.Count() - 1; i >= 0; --i)
        if (!InUse(db_, candidates_.PersonAtIndex(i))) candidates_.RemoveFromIndex(candidates_.PersonAtIndex(i));
    // The rows are rebuilt last, when all removals are done, so that the grid does not show a
    // person the list has lost.
    grid->RebuildRows();
}

void Tpcompare_f::ShowClick(int panel) {
    if (!InUse(db_, panels_[panel])) return;
    // Tells the editor whom to open; unlike in the family button's handler, the earlier number is
    // not restored.
    db_.CurrentPerson = panels_[panel];
    OpenWindow(QStringLiteral("Tpersonedit"), this, kCompactEditor);
    RefreshAfterChange();
}

void Tpcompare_f::DeleteClick(int panel) {
    tperson* person = db_.Person(panels_[panel]);
    if (!person || !person->InUse()) return;
    // Held apart from panels_, because the loop below sets those entries to 0 while still
    // comparing them with this number.
    const int32_t number = person->ID();
    // When the deletion does not go through, the panels and the candidates are left as they are.
    if (!DeletePerson(db_, *person, true)) return;
    UI().ShowBusyMessage(LangText(kTextDeleting));
    // Both panels are checked, since the deleted person may be shown in each.
    for (int32_t& shown : panels_)
        if (shown == number) shown = 0;
    candidates_.RemoveFromIndex(number);
    RefreshAfterChange();
    UI().HideBusyMessage();
}

void Tpcompare_f::MergeClick() {
    tperson* first = db_.Person(panels_[0]);
    tperson* second = db_.Person(panels_[1]);
    if (!first || !second || !first->InUse() || !second->InUse()) return;
    if (UI().AskYesNo(LangText(kCaptionText), LangText(kMergeQuestion)) != Answer::Yes) return;
    FillGapsFromEachOther(db_, *first, *second);
    // Set after every confirmed merge, even if neither person had a gap to fill.
    db_.Modified = true;
    RefreshAfterChange();
}

// The person in panel 0 is kept and the one in panel 1 removed. A plan is made first: a refusal
// comes back as a language text number, with 0 meaning that the merge may go ahead, and its lines
// form the preview the user has to confirm.
void Tpcompare_f::MergeIntoOneClick() {
    const int32_t keep = panels_[0], remove = panels_[1];
    const MergeIntoOnePlan plan = PlanMergeIntoOne(db_, keep, remove);
    if (plan.refusalText != 0) {
        UI().Beep();
        UI().ShowMessage(LangText(kTextInformation), LangText(plan.refusalText));
        return;
    }
    // Each line ends in a newline and one more comes before the question, so the lines A and B are
    // followed by an empty line and then the question.
    std::string preview;
    for (const std::string& line : plan.lines) preview += line + "\n";
    preview += "\n" + LangText(kTextMergeIntoOneQuestion);
    if (UI().AskYesNo(LangText(kTextMergeIntoOneCaption), preview) != Answer::Yes) return;
    // The merge gives its own verdict, so it is tested again; on a refusal the panels and the list
    // stay unchanged.
    if (MergeIntoOne(db_, keep, remove).refusalText != 0) return;
    panels_[1] = 0;
    candidates_.RemoveFromIndex(remove);
    RefreshAfterChange();
}

void Tpcompare_f::CriterionClick() {
    Tlistcont_f dialog(this, Choice());
    if (dialog.exec() != QDialog::Accepted) return;
    // The shared choice is replaced only after OK, so cancelling keeps both it and the list. The
    // panels keep their persons even when the new list lacks them.
    Choice() = dialog.Choice();
    BuildList();
}

void RegisterPersonCompareWindow() {
    RegisterWindow(QStringLiteral("Tpcompare_f"), [](QWidget* owner, int) {
        Tpcompare_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
