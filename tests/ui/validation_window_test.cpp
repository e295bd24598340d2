// The validation windows driven as a user drives them: the data validation's checks and
// limits shown and kept, a run without problems and one whose problems go to the report;
// the family validation's list, its repair and the raw editor; and the timer module that
// runs the background pass between events and stops it when told.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "../core/test_database.h"
#include "app/qtext.h"
#include "app/windowopeners.h"
#include "check/datachecksettings.h"
#include "check/dbvalid.h"
#include "check/threadmodule.h"
#include "check/validationpass.h"
#include "check/validdat.h"
#include "data/personops.h"
#include "editing_fixture.h"
#include "main_window.h"
#include "modal.h"
#include "test_ui.h"
#include "listed_lines.h"

namespace kinreed::test {
namespace {

// Fixture for tests that open one validation window directly on the fixture's database and click
// through it. Texts and date format are set before the test body; the window openers that tests
// put in are taken out after it.
class ValidationWindowTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        // The assertions compare whole strings built from these texts, so a change here must be
        // made there too. For an age of 85, text 236, the number and text 237 join to "Age above
        // the set limit: 85 years".
        SetLanguageTexts({{1100, "Data validation"}, {1104, "Age higher than"}, {28, "No problems were found."},
                          {48, "Information"}, {236, "Age above the set limit: "}, {237, " years"},
                          {240, "Picture reference not found in the picture library"}});
        Profile().SetDateFormat(2);
    }
    void TearDown() override {
        // The openers that tests register capture locals of the test body by reference. Putting
        // empty ones in their place keeps a later call from reaching variables that no longer
        // exist.
        for (const char* name : {"Tlistwind5_f", "Tpedit_f"}) RegisterWindow(QString::fromLatin1(name), {});
        EditingTest::TearDown();
    }

    // Makes a window of any class whose constructor takes a parent and the database, and waits
    // until it is on screen so that clicks reach it. A wait that times out is recorded as a
    // failure, but the window is still returned and the test goes on.
    template <class Window>
    static std::unique_ptr<Window> Open() {
        auto window = std::make_unique<Window>(nullptr, DB());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Collects the messages as "title: text", which lets a test check the wording and also that
    // nothing was said.
    TestUserInterface ui;
};

// A round trip: settings stored in the profile fill the window, the window is edited and left, and
// the profile is read again. The settings have to be stored before the window opens, because its
// boxes and fields are compared with them straight away.
TEST_F(ValidationWindowTest, TheChecksAndLimitsAreShownAndKept) {
    DataCheckSettings settings;
    settings.Checks[kCheckAge] = settings.Checks[kCheckLastChild] = true;
    settings.Limits = {100, 15, 16, 50};
    StoreDataCheckSettings(Profile(), settings);
    auto window = Open<Tvalid_dat>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Data validation"));
    EXPECT_EQ(window->jcheckboxes[2]->text(), QStringLiteral("Age higher than"));
    std::vector<bool> boxes;
    for (TLangCheckBox* box : window->jcheckboxes) boxes.push_back(box->isChecked());
    // The boxes stand in the order of the check constants: with the age and last child checks set,
    // positions 2 and 11 of the twelve are ticked.
    EXPECT_EQ(boxes, (std::vector<bool>{false, false, true, false, false, false, false, false, false, false, false, true}));
    std::vector<QString> limits;
    for (QLineEdit* edit : window->edits) limits.push_back(edit->text());
    EXPECT_EQ(limits, (std::vector<QString>{"100", "15", "16", "50"}));

    window->jcheckboxes[0]->setChecked(true);
    window->jcheckboxes[2]->setChecked(false);
    window->edits[0]->setText(QStringLiteral("90"));
    window->edits[1]->setText(QStringLiteral("young"));  // no whole number: the limit stays
    window->edits[3]->setText(QStringLiteral("99999"));  // more than the setting holds: the limit stays
    // Leaving by this button is enough to keep the settings. What is compared below is loaded from
    // the profile, not read from the window.
    QTest::mouseClick(window->exitbut, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    const DataCheckSettings kept = LoadDataCheckSettings(Profile());
    EXPECT_TRUE(kept.Checks[kCheckDates]);
    EXPECT_FALSE(kept.Checks[kCheckAge]);
    EXPECT_TRUE(kept.Checks[kCheckLastChild]);
    // From 100, 15, 16, 50 just the first limit changes, to 90. The limits are 16-bit numbers with
    // 32767 as the highest, so 99999 does not fit and 50 stays; a rejected field does not hold
    // back the valid one.
    EXPECT_EQ(kept.Limits, (std::array<int16_t, 4>{90, 15, 16, 50}));
}

// Every check is switched on, so the family must pass them all. Ib reaches 70 and Eva 78, both
// below the 100 typed as a limit.
TEST_F(ValidationWindowTest, ARunWithoutProblemsSaysSoAndOpensNoReport) {
    tperson& ib = NewPerson(DB(), "Ib", "Lund", true, "1900", "1970");
    NewFamily(DB(), &ib, &NewPerson(DB(), "Eva", "Dal", false, "1902", "1980"));
    bool reported = false;
    // Stands in for the report window: it opens nothing and just notes that a report was asked
    // for.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget*, int) { reported = true; });
    auto window = Open<Tvalid_dat>();
    for (TLangCheckBox* box : window->jcheckboxes) box->setChecked(true);
    const char* limits[] = {"100", "15", "15", "50"};
    for (int k = 0; k < kLimitCount; ++k) window->edits[k]->setText(QString::fromLatin1(limits[k]));
    QTest::mouseClick(window->okbut, Qt::LeftButton);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Information: No problems were found."});
    EXPECT_FALSE(reported);
    EXPECT_TRUE(window->Problems().empty());
}

// Ib's 1900 to 1985 makes 85 years, above the typed 80, while Eva's 78 stay below it. Ib therefore
// has two problems, the age and the picture reference, and Eva has none.
TEST_F(ValidationWindowTest, ProblemsGoToTheReportWithTheLimitsAsTyped) {
    tperson& ib = NewPerson(DB(), "Ib", "Lund", true, "1900", "1985");
    ib.Refs = {12};  // no picture library here: no reference is confirmed
    NewFamily(DB(), &ib, &NewPerson(DB(), "Eva", "Dal", false, "1902", "1980"));
    std::vector<std::string> reportLines;
    int reportKind = 0;
    // The report's opener is handed the validation window as owner and fetches the lines from it.
    // They are copied as text during the call, so the comparison below does not depend on the
    // window's later state.
    RegisterWindow(QStringLiteral("Tlistwind5_f"), [&](QWidget* owner, int kind) {
        reportKind = kind;
        if (auto* validation = dynamic_cast<Tvalid_dat*>(owner))
            for (const ProblemReportLine& line : validation->ReportLines()) reportLines.push_back(line.Text());
    });
    auto window = Open<Tvalid_dat>();
    window->jcheckboxes[kCheckAge]->setChecked(true);
    window->jcheckboxes[kCheckPersonPictures]->setChecked(true);
    window->edits[kHighestAge]->setText(QStringLiteral("80"));
    QTest::mouseClick(window->okbut, Qt::LeftButton);

    EXPECT_EQ(reportKind, Tvalid_dat::kValidationReport);
    // A person's name and number come once as a heading, followed by that person's problems.
    EXPECT_EQ(reportLines, (std::vector<std::string>{"Ib Lund (1)", "Age above the set limit: 85 years",
                                                     "Picture reference not found in the picture library"}));
    // The age problem carries the 85 years found, which the report line prints; the picture
    // problem carries 0. Both belong to person 1, Ib.
    EXPECT_EQ(window->Problems(), (std::vector<ValidationProblem>{{1, true, 6, 85}, {1, true, 12, 0}}));
    EXPECT_EQ(Profile().SettingWord(12), 80) << "the run stores the settings first";
    EXPECT_TRUE(ui.messages.empty());
}

// Lone, wife of an empty family, and Per, who lists a family that does not list him.
class FamilyValidationTest : public ValidationWindowTest {
protected:
    // Lone becomes person 1, Per person 2 and the family number 1; the tests rely on these
    // numbers. The modified mark is cleared last, after the records are made, so that finding it
    // set later points to the repair.
    void SetUp() override {
        ValidationWindowTest::SetUp();
        Database& db = DB();
        tfamily& lonely = NewFamily(db, nullptr, &NewPerson(db, "Lone", "Vik", false));
        tperson& per = NewPerson(db, "Per", "Dal", true);
        AddFamily(per, lonely.ID());
        db.Modified = false;
    }
};

// Goes through the repair twice, first without a chosen row and then with Per's. The window title
// and button text expected here are not among the texts the fixture sets.
TEST_F(FamilyValidationTest, TheListShowsFamiliesThenPersonsAndTheChosenOneIsRepaired) {
    auto window = Open<Tdbvalid_f>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Familie-validering"));
    EXPECT_EQ(window->fixbut->text(), QStringLiteral("Fix det !"));
    EXPECT_EQ(ListedLines(*window->ListBox1),
              (std::vector<std::string>{"F-1-Empty family", "P-2-Family has no link to me as male or female"}));

    QTest::mouseClick(window->fixbut, Qt::LeftButton);  // nothing chosen: nothing repaired
    EXPECT_EQ(window->ListBox1->count(), 2);
    EXPECT_FALSE(DB().Modified);

    // Rows count from 0, so this is Per's entry, below the family's. Per is male and the family
    // has no husband, so the repair enters him there, and that one change settles both entries.
    window->ListBox1->setCurrentRow(1);
    QTest::mouseClick(window->fixbut, Qt::LeftButton);
    EXPECT_EQ(DB().Family(1)->Husband(), 2);
    EXPECT_TRUE(DB().Modified);
    EXPECT_EQ(window->ListBox1->count(), 0) << "with Per as husband the family is no longer empty";
}

TEST_F(FamilyValidationTest, TheRawEditorOpensAndTheListFollowsWhatItChanged) {
    // Stands in for the raw editor by writing Per's number straight into the family's husband
    // field. The window has to build its list again once the opener returns, or the two old
    // entries would still be there.
    RegisterWindow(QStringLiteral("Tpedit_f"), [](QWidget*, int) { DB().Family(1)->Ints[kHusband] = 2; });
    auto window = Open<Tdbvalid_f>();
    QTest::mouseClick(window->editbut, Qt::LeftButton);
    EXPECT_EQ(ListedLines(*window->ListBox1), std::vector<std::string>{});
    QTest::mouseClick(window->slutbut, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// Persons whose birth place is a deleted place: the background pass drops the reference.
class ThreadModuleTest : public EditingTest {
protected:
    // The place is deleted before the persons take its number, so each of them starts with a
    // reference to a deleted place and none is repaired yet.
    void SetUp() override {
        EditingTest::SetUp();
        Database& db = DB();
        gone = db.Shared.AppendShared(kPlace, "Gone");
        db.Shared.DeleteShared(gone);
        for (int n = 0; n < kPersons; ++n) NewPerson(db, "Ane", "Juul", false).Events[kBirth].Place = gone;
    }

    // Measures how far the pass has come: it starts at kPersons and reaches 0 when the last birth
    // place is cleared. Person numbers run from 1 up to and including the count.
    static int Unrepaired() {
        int count = 0;
        for (int32_t n = 1; n <= DB().Persons.Count(); ++n) count += DB().Person(n)->Events[kBirth].Place != 0;
        return count;
    }

    // More than one slice of the pass.
    static constexpr int kPersons = 3 * ValidationPass::kSliceRecords;
    int32_t gone = 0;
};

// The module starts its timer when it is made, with 60000 ms, one minute, between ticks. The two
// calls below are free functions that are not given the module, yet they switch its timer.
TEST_F(ThreadModuleTest, TheTimerRunsFromTheStartAndTheDatabaseCallsSwitchIt) {
    Tthreadmodule module(DB());
    EXPECT_TRUE(module.validatetimer.isActive());
    EXPECT_EQ(module.validatetimer.interval(), 60000);
    StopValidation();
    EXPECT_FALSE(module.validatetimer.isActive());
    StartValidationTimer();
    EXPECT_TRUE(module.validatetimer.isActive());
}

TEST_F(ThreadModuleTest, ATimerTickStartsAPass) {
    Tthreadmodule module(DB());
    // A minute would outlast the wait below, so the running timer is set to tick after 1 ms.
    module.validatetimer.setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([] { return Unrepaired() == 0; }));
    EXPECT_TRUE(module.validatetimer.isActive()) << "the next tick starts the next pass";
}

// An event posted from a posted event waits for the next turn of the event loop: the
// second of two chained ones runs after at least one slice (and not after the whole pass).
void AfterASlice(std::function<void()> action) {
    QTimer::singleShot(0, [action = std::move(action)] { QTimer::singleShot(0, action); });
}

TEST_F(ThreadModuleTest, APassGivesWayToOtherEventsBetweenItsSlices) {
    Tthreadmodule module(DB());
    // Calls the tick's handler directly instead of waiting a minute. It returns with the pass
    // still under way; the slices run once the event loop turns in the wait below.
    module.validatetimerTimer();
    ASSERT_TRUE(module.PassRunning());
    // The start value of -1 fails the check for more than 0 if the action never runs.
    int leftMeanwhile = -1;
    AfterASlice([&] { leftMeanwhile = Unrepaired(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !module.PassRunning(); }));
    EXPECT_GT(leftMeanwhile, 0);
    // With persons for three slices, one slice of them done would leave two thirds. A count of
    // kPersons would mean that nothing had run yet, and 0 that the pass had not let the action in
    // between.
    EXPECT_LT(leftMeanwhile, kPersons);
    EXPECT_EQ(Unrepaired(), 0);
}

// Stops the pass from an event that runs between two slices, notes how many persons are left, and
// checks that this number no longer falls.
TEST_F(ThreadModuleTest, StoppingDropsThePassUnderWay) {
    Tthreadmodule module(DB());
    module.validatetimerTimer();
    int leftAtStop = -1;
    AfterASlice([&] {
        StopValidation();
        leftAtStop = Unrepaired();
    });
    // Gives the event loop time for slices that might still be waiting. If one ran after the stop,
    // the count would drop below leftAtStop.
    QTest::qWait(50);
    EXPECT_GT(leftAtStop, 0) << "the pass ended before the last person";
    EXPECT_LT(leftAtStop, kPersons);
    EXPECT_EQ(Unrepaired(), leftAtStop) << "nothing of the pass runs after the stop";
    EXPECT_FALSE(module.PassRunning());
    EXPECT_FALSE(module.validatetimer.isActive());
}

// The main window's validation command opens the data validation, and with Ctrl the family validation.
class ValidationCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        RegisterDataValidationWindow();
        RegisterFamilyValidationWindow();
    }
    // Empties the two names again, so that later tests do not find these openers.
    void TearDown() override {
        RegisterWindow(QStringLiteral("Tvalid_dat"), {});
        RegisterWindow(QStringLiteral("Tdbvalid_f"), {});
    }
};

// Clicks the same toolbar button twice, without and with Ctrl, and notes the class of the window
// that opens.
TEST_F(ValidationCommandTest, TheValidateButtonOpensTheDataOrWithCtrlTheFamilyValidation) {
    auto window = Start();
    std::vector<std::string> opened;
    const auto noteAndClose = [&](QWidget* modal) {
        // A window of another class is noted as "?" and closed as well, so a wrong window shows up
        // in the comparison instead of leaving the click waiting.
        opened.push_back(dynamic_cast<Tvalid_dat*>(modal) ? "Tvalid_dat" : dynamic_cast<Tdbvalid_f*>(modal) ? "Tdbvalid_f" : "?");
        modal->close();
    };
    // Set before each click, because a modal window holds up the click until it is closed;
    // afterwards it would be too late to close it.
    WhenModalOpens(noteAndClose);
    QTest::mouseClick(window->ToolbarButton(467), Qt::LeftButton);
    WhenModalOpens(noteAndClose);
    QTest::mouseClick(window->ToolbarButton(467), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(opened, (std::vector<std::string>{"Tvalid_dat", "Tdbvalid_f"}));
}

}  // namespace
}  // namespace kinreed::test
