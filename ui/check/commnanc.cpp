/*
 * A dialog that looks for the ancestors two chosen persons share and lists the line of descent on
 * either side. SearchClick fills ancestors_ and the combo box in the same order, so the box's
 * index picks the person; Ancestor() does that lookup for the lists, the trees and the report. The
 * follow-up windows get their person through shared data, the database's CurrentPerson or the
 * report's Job(), which must be set before OpenWindow.
 */
#include "check/commnanc.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/langcontrols.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/qtext.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "check/commonancestors.h"
#include "data/database.h"
#include "data/nameindex.h"
#include "data/personfields.h"
#include "entry/persgrid.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 260, kHelpContext = 37, kReportTitleText = 654;
constexpr int kCloseTag = 460, kHelpTag = 85, kTreeTag = 58, kPrintTag = 924, kSearchTag = 268;
constexpr int kNoCommonAncestor = 23;
constexpr int kCommonAncestorReport = 92, kCommonAncestorTree = 22;
constexpr int kSortTextKind = 2;
constexpr int kFirstSide = 0, kSecondSide = 1;

}  // namespace

Tcommnanc_f::Tcommnanc_f(QWidget* owner, Database& db)
    : QDialog(owner),
      common(new QComboBox(this)),
      res1(new QListWidget(this)),
      res2(new QListWidget(this)),
      searchbut(new TLangButton(kSearchTag, this)),
      treescrbut(new TLangSpeedButton(kTreeTag, this)),
      treeprtbut(new TLangSpeedButton(kPrintTag, this)),
      printbut(new TLangSpeedButton(kPrintTag, this)),
      db_(db) {
    setWindowTitle(LangQ(kCaptionText));
    SetHelpContext(this, kHelpContext);
    grid1 = new tpersgrid(this, db_, db_.Index, this);
    grid2 = new tpersgrid(this, db_, db_.Index, this);
    // The tree print-out is named by its tree glyph beside the report's print button.
    treeprtbut->setText(LangQ(kTreeTag).remove(QLatin1Char('&')) + QStringLiteral(" ") +
                        LangQ(kPrintTag).remove(QLatin1Char('&')));

    auto* tools = new QHBoxLayout;
    auto* slutbut = new TLangSpeedButton(kCloseTag, this);
    auto* helpbut = new TLangSpeedButton(kHelpTag, this);
    for (QWidget* button : std::initializer_list<QWidget*>{slutbut, helpbut, treescrbut, treeprtbut, printbut})
        tools->addWidget(button);
    tools->addStretch(1);

    auto* grids = new QHBoxLayout;
    grids->addWidget(grid1, 1);
    grids->addWidget(grid2, 1);
    auto* lines = new QGridLayout;
    lines->addWidget(searchbut, 0, 0);
    lines->addWidget(common, 0, 1);
    lines->addWidget(res1, 1, 0);
    lines->addWidget(res2, 1, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addLayout(grids, 3);
    column->addLayout(lines, 2);
    resize(900, 640);

    connect(slutbut, &QToolButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QToolButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    connect(searchbut, &QPushButton::clicked, this, &Tcommnanc_f::SearchClick);
    // ShowLines takes no index from the signal; it asks Ancestor() for the current choice.
    connect(common, &QComboBox::currentIndexChanged, this, &Tcommnanc_f::ShowLines);
    connect(treescrbut, &QToolButton::clicked, this, [this] { OpenTree("Ttre5show_f"); });
    connect(treeprtbut, &QToolButton::clicked, this, [this] { OpenTree("Ttre5print_f"); });
    connect(printbut, &QToolButton::clicked, this, &Tcommnanc_f::PrintClick);
    // These three need an ancestor, so they stay off until a search finds one.
    for (QWidget* button : std::initializer_list<QWidget*>{treescrbut, treeprtbut, printbut}) button->setEnabled(false);
}

tperson* Tcommnanc_f::Ancestor() const {
    // The index is -1 while the box is empty; that, or an index beyond the list, gives null, which
    // the callers test.
    const int chosen = common->currentIndex();
    return chosen >= 0 && chosen < static_cast<int>(ancestors_.size()) ? ancestors_[static_cast<size_t>(chosen)]
                                                                       : nullptr;
}

void Tcommnanc_f::SearchClick() {
    tperson* a = db_.Person(grid1->CurrentPerson());
    tperson* b = db_.Person(grid2->CurrentPerson());
    // The first item added to an empty box becomes current and would set off ShowLines halfway
    // through the filling. Signals stay blocked to the end of the method, and ShowLines is called
    // once by hand below.
    const QSignalBlocker quiet(common);
    common->clear();
    ancestors_.clear();
    // A person who is missing or not in use leaves the list empty, and so ends in the same message
    // as two persons without a shared ancestor.
    if (a && b && a->InUse() && b->InUse()) ancestors_ = FindCommonAncestors(db_, *a, *b);
    for (const tperson* ancestor : ancestors_) common->addItem(ToQ(PersonSortText(db_, *ancestor, kSortTextKind)));
    const bool found = !ancestors_.empty();
    for (QWidget* button : std::initializer_list<QWidget*>{treescrbut, treeprtbut, printbut}) button->setEnabled(found);
    if (found) common->setCurrentIndex(0);
    // Needed after a failed search too, as it clears the lines of the previous result.
    ShowLines();
    // Comes last, when the lists are already empty and the buttons off.
    if (!found) ShowNumberedError(kNoCommonAncestor, true);
}

void Tcommnanc_f::ShowLines() {
    res1->clear();
    res2->clear();
    tperson* ancestor = Ancestor();
    if (!ancestor) return;
    const bool withNumbers = Profile().ShowRecordNumbers();
    for (const tperson* person : LineOfDescent(*ancestor, kFirstSide)) res1->addItem(ToQ(DisplayName(*person, withNumbers)));
    for (const tperson* person : LineOfDescent(*ancestor, kSecondSide)) res2->addItem(ToQ(DisplayName(*person, withNumbers)));
}

void Tcommnanc_f::OpenTree(const char* windowClass) {
    const tperson* ancestor = Ancestor();
    if (!ancestor) return;
    // OpenWindow hands over just the kind of tree, so the person travels in CurrentPerson, which
    // is not set back here afterwards.
    db_.CurrentPerson = ancestor->ID();
    OpenWindow(QString::fromLatin1(windowClass), this, kCommonAncestorTree);
}

// The report shows the ancestor in its title box and each side's line below it.
void Tcommnanc_f::PrintClick() {
    tperson* ancestor = Ancestor();
    if (!ancestor) return;
    tlistparm& job = Job();
    job.SetCaption(LangText(kReportTitleText));
    job.StartPerson = ancestor;
    // Job() gives a reference to a job that exists outside this method, so entries left from an
    // earlier report would otherwise be printed along with the new ones.
    job.Items.clear();
    for (tperson* person : BothLinesBelow(*ancestor)) job.Items.push_back({{}, person, 0});
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kCommonAncestorReport);
}

void RegisterCommonAncestorsWindow() {
    // The database is looked up when the window opens, not when it is registered. The dialog is a
    // local object and is gone once exec() returns.
    RegisterWindow(QStringLiteral("Tcommnanc_f"), [](QWidget* owner, int) {
        Tcommnanc_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
