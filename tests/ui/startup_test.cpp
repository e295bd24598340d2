/*
 * Starts the program with different language settings and checks the menu text, month name and
 * help file that result. The profile and the language files are prepared first, then the answer to
 * the language question is queued, and only then does the startup run, because the modal question
 * holds it up until somebody answers. The fixture's fields carry what the handler saw back to the
 * test.
 */
#include <QListWidget>
#include <QPushButton>

#include "app/dates.h"
#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/langslct.h"
#include "main_window.h"
#include "modal.h"

namespace kinreed::test {
namespace {

class StartupTest : public MainWindowTest {
protected:
    // Picks the language with that display name in the language question.
    void AnswerLanguageQuestion(const QString& language) {
        // The handler runs later, inside the startup, so it copies the language: a reference to
        // the caller's temporary string would be dangling by then.
        WhenModalOpens([this, language](QWidget* dialog) {
            auto* question = dynamic_cast<Tlangslct_f*>(dialog);
            asked = question != nullptr;
            if (!question) return;
            for (int row = 0; row < question->langlist->count(); ++row) offered << question->langlist->item(row)->text();
            const QList<QListWidgetItem*> found = question->langlist->findItems(language, Qt::MatchExactly);
            if (!found.isEmpty()) question->langlist->setCurrentItem(found.first());
            QTest::mouseClick(question->findChild<QPushButton*>(), Qt::LeftButton);
        });
    }

    bool asked = false;
    QStringList offered;
};

TEST_F(StartupTest, ShippedProfileStartsInEnglishWithoutAsking) {
    ASSERT_TRUE(RunStartupSequence());
    EXPECT_EQ(LangText(600), "&File");
    EXPECT_EQ(MonthName(3), "Mar");
    EXPECT_EQ(HelpFile(), program.folder.Dir() + "kinreed-en.html");
}

TEST_F(StartupTest, NoLanguageChosenAsksAndTheChoiceIsUsed) {
    program.EditProfile([](tprofile& profile) { profile.SetProfileString(1, "none"); });
    AnswerLanguageQuestion(QStringLiteral("Deutsch"));
    ASSERT_TRUE(RunStartupSequence());
    EXPECT_TRUE(asked);
    EXPECT_EQ(offered, QStringList({"Deutsch", "English"}));
    EXPECT_EQ(Profile().ProfileString(1), "k6deutsch.lan");
    EXPECT_EQ(LangText(600), "&Datei");
    // The month name is a byte string with one byte, E4, for the a-umlaut; in UTF-8 it would be
    // two.
    EXPECT_EQ(MonthName(3), "M\xE4r");
    EXPECT_EQ(HelpFile(), program.folder.Dir() + "kinreed-de.html");
}

TEST_F(StartupTest, GermanChosenAfterCtrlExitTakesEffectAtTheNextStart) {
    {
        // The inner block destroys the first window before the second start, which has to read the
        // language choice afresh.
        auto window = Start();
        QTest::mouseClick(window->ToolbarButton(460), Qt::LeftButton, Qt::ControlModifier);
    }
    AnswerLanguageQuestion(QStringLiteral("Deutsch"));
    auto window = Start();
    EXPECT_TRUE(asked);
    EXPECT_EQ(window->MainMenu1->actions()[0]->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(window->numpers->text(), QStringLiteral("0 Personen"));
}

TEST_F(StartupTest, WithoutLanguageFilesTheProgramEndsWithAMessage) {
    for (const char* name : {"k6englis.lan", "k6deutsch.lan"}) std::filesystem::remove(program.folder.File(name));
    EXPECT_FALSE(RunStartupSequence());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().find("The language files are missing"), std::string::npos);
}

}  // namespace
}  // namespace kinreed::test
