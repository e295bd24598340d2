/*
 * Collects the choices for a statistic and sends the result to a window or a report. OKClick reads
 * the controls, chooses the persons unless the kind counts families, and then splits: life lines
 * go to ShowLifeLines, which builds a timeline, the other kinds to CountStatistic and ShowChart.
 * Both Show methods look at dest1: the screen gets a modal window at once, while the printer gets
 * its data through the job and a holder that is filled before OpenWindow and emptied after it.
 * KindChanged disables the controls a kind does not use.
 */
#include "tools/statstup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/qtext.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "check/statisticpersons.h"
#include "check/timeline.h"
#include "data/database.h"
#include "entry/persgrid.h"
#include "reports/diagram.h"
#include "reports/listparm.h"
#include "reports/timelinereport.h"
#include "tools/chartcontainer.h"
#include "tools/chartwindow.h"
#include "tools/timeshow.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1250, kHelpContext = 16;
constexpr int kKindGroupTag = 1251, kFirstKindTag = 1252, kByBirthTag = 195, kPersonsTag = 1271;
constexpr int kAllTag = 1272, kAncestorsTag = 1273, kDescendantsTag = 1274, kFilterTag = 1275, kFilterButtonTag = 1276;
constexpr int kScreenTag = 1266, kPrinterTag = 1267, kPercentTag = 1269, kCountTag = 1270;
constexpr int kOkTag = 459, kCloseTag = 460, kHelpTag = 85;
constexpr int kNothingToShow = 20;
constexpr int kTimelineReport = 96, kDiagramReport = 99;
// The report's scope words: all persons, the ancestors, the descendants.
constexpr int kScopeAll = 14, kScopeAncestors = 2, kScopeDescendants = 3;
// The kinds in the order of their buttons; kind 9 was added after the others.
constexpr std::array<int, 9> kButtonOrder = {1, 9, 2, 3, 4, 5, 6, 7, 8};

// The general branch numbers on from 1252: kind 1 gives 1252, kind 8 gives 1252 + 8 - 1 = 1259.
// The tag follows the kind, not the place of its button.
int KindTag(int kind) { return kind == kMarriageLengthStatistic ? 1260 : kFirstKindTag + kind - 1; }

}  // namespace

// Members are initialised in the order of the header, where persgrup must stay before the controls
// that take it as their parent.
Tstatstup_f::Tstatstup_f(QWidget* owner, Database& db)
    : QDialog(owner),
      bybirth(new TLangCheckBox(kByBirthTag, this)),
      persgrup(new TLangGroupBox(kPersonsTag, this)),
      pers1(new TLangRadioButton(kAllTag, persgrup)),
      pers2(new TLangRadioButton(kAncestorsTag, persgrup)),
      pers3(new TLangRadioButton(kDescendantsTag, persgrup)),
      filter(new TLangCheckBox(kFilterTag, persgrup)),
      filterbut(new TLangButton(kFilterButtonTag, persgrup)),
      dest1(new TLangRadioButton(kScreenTag, this)),
      dest2(new TLangRadioButton(kPrinterTag, this)),
      numb1(new TLangRadioButton(kPercentTag, this)),
      numb2(new TLangRadioButton(kCountTag, this)),
      OKbut(new TLangButton(kOkTag, this)),
      exitbut(new TLangSpeedButton(kCloseTag, this)),
      helpbut(new TLangSpeedButton(kHelpTag, this)),
      container(new Tcontainer_f(this)),
      db_(db) {
    setWindowTitle(LangQ(kCaptionText));
    SetHelpContext(this, kHelpContext);

    auto* typegrup = new TLangGroupBox(kKindGroupTag, this);
    auto* kinds = new QVBoxLayout(typegrup);
    auto* kindButtons = new QButtonGroup(this);
    for (int kind : kButtonOrder) {
        type[static_cast<size_t>(kind)] = new TLangRadioButton(KindTag(kind), typegrup);
        kinds->addWidget(type[static_cast<size_t>(kind)]);
        kindButtons->addButton(type[static_cast<size_t>(kind)]);
    }
    kinds->addWidget(bybirth);
    type[kChildrenPerFamily]->setChecked(true);

    grid = new tpersgrid(this, db_, db_.Index, persgrup);
    auto* persons = new QGridLayout(persgrup);
    auto* choices = new QButtonGroup(this);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(pers1), static_cast<QAbstractButton*>(pers2),
                                    static_cast<QAbstractButton*>(pers3)})
        choices->addButton(button);
    persons->addWidget(pers1, 0, 0);
    persons->addWidget(pers2, 0, 1);
    persons->addWidget(pers3, 0, 2);
    persons->addWidget(filter, 1, 0);
    persons->addWidget(filterbut, 1, 1);
    persons->addWidget(grid, 2, 0, 1, 4);
    pers1->setChecked(true);

    // Radio buttons with the same parent exclude each other. dest1, dest2, numb1 and numb2 all
    // belong to the dialog, so without two groups choosing percent or count would clear the
    // destination.
    auto* destinations = new QButtonGroup(this);
    destinations->addButton(dest1);
    destinations->addButton(dest2);
    dest1->setChecked(true);
    auto* numbers = new QButtonGroup(this);
    numbers->addButton(numb1);
    numbers->addButton(numb2);
    numb2->setChecked(true);
    auto* output = new QVBoxLayout;
    for (QWidget* button : std::initializer_list<QWidget*>{dest1, dest2, numb1, numb2}) output->addWidget(button);
    output->addStretch(1);
    output->addWidget(OKbut);

    auto* tools = new QHBoxLayout;
    tools->addWidget(exitbut);
    tools->addWidget(helpbut);
    tools->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(typegrup);
    body->addWidget(persgrup, 1);
    body->addLayout(output);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addLayout(body, 1);
    resize(980, 560);
    grid->PositionOnRow(db_.CurrentGridRow);

    for (int kind : kButtonOrder)
        connect(type[static_cast<size_t>(kind)], &QRadioButton::toggled, this, &Tstatstup_f::KindChanged);
    connect(OKbut, &QPushButton::clicked, this, &Tstatstup_f::OKClick);
    connect(exitbut, &QToolButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QToolButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(filterbut, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("Tfiltersetup"), this); });
    // The first kind was checked before the signals were connected, so the controls are set here
    // once by hand.
    KindChanged();
}

Tstatstup_f::~Tstatstup_f() = default;

int Tstatstup_f::Kind() const {
    for (int kind : kButtonOrder)
        if (type[static_cast<size_t>(kind)]->isChecked()) return kind;
    return kChildrenPerFamily;
}

PersonChoice Tstatstup_f::Choice() const {
    if (pers2->isChecked()) return PersonChoice::Ancestors;
    if (pers3->isChecked()) return PersonChoice::Descendants;
    return PersonChoice::All;
}

// toggled comes from the button going off as well as from the one going on, so this runs twice per
// change and must depend on the present state alone.
void Tstatstup_f::KindChanged() {
    const int kind = Kind();
    persgrup->setEnabled(!CountsFamilies(kind));
    bybirth->setEnabled(IsAgeStatistic(kind));
}

void Tstatstup_f::OKClick() {
    const int kind = Kind();
    const PersonChoice choice = Choice();
    tperson* start = db_.Person(grid->CurrentPerson());
    // A person not in use counts as none selected.
    if (start && !start->InUse()) start = nullptr;
    // Ancestors and descendants need a person to start from; without one the click does nothing.
    // Family statistics and the choice of all persons go on with a null start.
    if (!CountsFamilies(kind) && choice != PersonChoice::All && !start) return;
    // A new way out below must reset the cursor first, as the present ones do before a window or
    // message opens.
    UI().SetBusyCursor(true);
    std::vector<int32_t> persons;
    if (!CountsFamilies(kind)) persons = ChooseStatisticPersons(db_, choice, start, filter->isChecked(), Profile());
    if (kind == kLifeLinesStatistic) {
        UI().SetBusyCursor(false);
        ShowLifeLines(persons, start);
        return;
    }
    // For family statistics persons is still empty here. bybirth is passed on as checked even when
    // KindChanged has disabled it.
    const StatisticRequest request{kind, choice, bybirth->isChecked(), numb1->isChecked()};
    const std::optional<StatisticChart> chart = CountStatistic(db_, request, persons, start);
    UI().SetBusyCursor(false);
    if (!chart) {
        ShowNumberedError(kNothingToShow, true);
        return;
    }
    ShowChart(*chart);
}

void Tstatstup_f::ShowLifeLines(const std::vector<int32_t>& persons, tperson* start) {
    const PersonChoice choice = Choice();
    std::optional<Timeline> timeline = BuildTimeline(db_, persons, choice, start);
    if (!timeline) {
        ShowNumberedError(kNothingToShow, true);
        return;
    }
    if (dest1->isChecked()) {
        Ttimeshow_f window(this, std::move(*timeline));
        window.exec();
        return;
    }
    tlistparm& job = Job();
    job.StartPerson = start;
    job.Scope = choice == PersonChoice::Ancestors ? kScopeAncestors
                : choice == PersonChoice::Descendants ? kScopeDescendants : kScopeAll;
    job.Items.clear();
    // OpenWindow takes just a name, an owner and a number, so the timeline travels in this holder.
    // It is emptied afterwards, so the report must be done with it when OpenWindow returns.
    TimelineToPrint() = std::move(timeline);
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kTimelineReport);
    TimelineToPrint().reset();
}

void Tstatstup_f::ShowChart(const StatisticChart& chart) {
    if (dest1->isChecked()) {
        // The window paints the container's chart, so the figures must be in place before it
        // opens. Printing leaves the container alone.
        container->SetChart(chart);
        Tstatshow5_f window(this, *container, ToQ(chart.title));
        window.exec();
        return;
    }
    tlistparm& job = Job();
    job.SetCaption(chart.title);
    job.Items.clear();
    DiagramChart() = chart;
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kDiagramReport);
    // As with the timeline, the figures are held just for the length of the call.
    DiagramChart().reset();
}

void RegisterStatisticsWindows() {
    // Each opening builds a new dialog on the database DB() gives at that moment, so earlier
    // choices are not kept; the number passed in is ignored.
    RegisterWindow(QStringLiteral("Tstatstup_f"), [](QWidget* owner, int) {
        Tstatstup_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
