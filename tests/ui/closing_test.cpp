/*
 * Checks what becomes of a changed database when a new one is asked for or the main window closes,
 * and what closing leaves in the stored profile. A test starts the window, sets DB().Modified and
 * arms an answer with AnswerSaveQuestion before the click or close that raises the question. The
 * armed handler runs while the question is open and leaves its findings in asked and title, which
 * the test reads afterwards. Stored results are read back from the program's folder and compared
 * with the state in memory.
 */
#include "app/savequestion.h"
#include "data/database.h"
#include "database_file.h"
#include "main_window.h"
#include "modal.h"

namespace kinreed::test {
namespace {

class ClosingTest : public MainWindowTest {
protected:
    // Answers the next save question with the button that `choose` picks, remembering the question's looks.
    void AnswerSaveQuestion(TLangButton* Tsavequestion::*choose) {
        // Must be armed before the action that opens the question, because that action hands
        // control back to the test only after the question has closed.
        WhenModalOpens([this, choose](QWidget* dialog) {
            auto* question = qobject_cast<QDialog*>(dialog);
            asked = dynamic_cast<Tsavequestion*>(question) != nullptr;
            // Another dialog is rejected rather than left open, so the waiting action can end and
            // the test fails on asked.
            if (!asked) return question->reject();
            const auto* save = static_cast<Tsavequestion*>(question);
            title = save->windowTitle();
            QTest::mouseClick(save->*choose, Qt::LeftButton);
        });
    }
    std::string StoredBytes() const { return program.folder.Read("KNRDPROF.632"); }

    bool asked = false;
    QString title;
};

TEST_F(ClosingTest, SaveQuestionAnswersDecideWhatNewDoes) {
    // Cancel keeps the change and writes nothing, No drops the change without a file, and Yes
    // clears the changed flag by writing the file.
    const struct {
        TLangButton* Tsavequestion::*button;
        bool stillChanged;
        bool fileWritten;
    } cases[] = {
        {&Tsavequestion::cancelbut, true, false},
        {&Tsavequestion::nobut, false, false},
        {&Tsavequestion::yesbut, false, true},
    };
    for (const auto& answer : cases) {
        const std::string saved = program.folder.File("answer.ge6");
        // The file must be absent before the click, or its presence at the end would not prove
        // that this answer wrote it.
        std::filesystem::remove(saved);
        ui.saveFileName = saved;
        auto window = Start();
        DB().Modified = true;
        // All three rounds share one fixture, so the result of the round before has to be cleared.
        asked = false;
        AnswerSaveQuestion(answer.button);
        QTest::mouseClick(window->ToolbarButton(461), Qt::LeftButton);
        EXPECT_TRUE(asked);
        EXPECT_EQ(title, QStringLiteral("?"));
        EXPECT_EQ(DB().Modified, answer.stillChanged);
        if (!answer.stillChanged) {
            EXPECT_EQ(window->changestat->text(), QString());
        }
        EXPECT_EQ(std::filesystem::exists(saved), answer.fileWritten);
    }
}

TEST_F(ClosingTest, SaveQuestionShowsItsTexts) {
    Start();
    Tsavequestion question;
    EXPECT_EQ(question.yesbut->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(question.nobut->text(), QStringLiteral("&No"));
    EXPECT_EQ(question.cancelbut->text(), QStringLiteral("&Cancel"));
    const QList<QLabel*> labels = question.findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Database changed")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Do you want to save the changes?")));
}

TEST_F(ClosingTest, CancelKeepsTheWindowOpenAndTheProfileUnwritten) {
    auto window = Start();
    // Taken after the start, so that anything written while starting is already included and only
    // the refused close could make a difference.
    const std::string before = StoredBytes();
    DB().Modified = true;
    AnswerSaveQuestion(&Tsavequestion::cancelbut);
    window->close();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(StoredBytes(), before);
}

TEST_F(ClosingTest, ClosingStoresTheWindowPlaceAndWritesTheProfile) {
    const std::string couple = program.folder.File("couple.ge6");
    WriteCoupleDatabase(couple);
    auto window = Start({QString::fromStdString(couple)});
    window->move(90, 70);
    window->resize(820, 610);
    QCoreApplication::processEvents();
    // The place is read back after the events have run, because the platform may put the window
    // elsewhere than at 90, 70.
    const QPoint place = window->pos();
    DB().Modified = true;
    AnswerSaveQuestion(&Tsavequestion::nobut);
    QTest::mouseClick(window->ToolbarButton(460), Qt::LeftButton);

    EXPECT_TRUE(asked);
    EXPECT_FALSE(window->isVisible());
    const tprofile stored = program.StoredProfile();
    // The slot holds two corners, not a corner and a size: a window at 90, 70 is stored as 90, 70,
    // 910, 680.
    EXPECT_EQ(stored.WindowSlot(1), (WindowRect{place.x(), place.y(), place.x() + 820, place.y() + 610}));
    EXPECT_FALSE(stored.WindowMaximized(1));
    EXPECT_EQ(stored.RecentDatabase(1), couple);
    EXPECT_EQ(stored.ProfileString(1), Profile().ProfileString(1));
    // Answering No still lets the close go through, and closing empties the database in memory.
    EXPECT_EQ(DB().Persons.Count(), 0);
    EXPECT_EQ(DB().Index.Count(), 0);
}

TEST_F(ClosingTest, CtrlOnTheExitButtonAsksForTheLanguageAtTheNextStart) {
    auto window = Start();
    QTest::mouseClick(window->ToolbarButton(460), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    // With Ctrl held, the stored language becomes "none" in place of the current one.
    EXPECT_EQ(program.StoredProfile().ProfileString(1), "none");
}

TEST_F(ClosingTest, ExitFromTheMenuWithoutCtrlKeepsTheLanguage) {
    auto window = Start();
    const std::string language = Profile().ProfileString(1);
    // Exit is taken by its position, so it has to stay the last action of the file menu.
    window->FileMenu()->actions().last()->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(program.StoredProfile().ProfileString(1), language);
}

}  // namespace
}  // namespace kinreed::test
