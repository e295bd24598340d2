// The library's own windows, opened through paction and filled in as a user would.
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>

#include "picture_fixture.h"
#include "window_driver.h"

namespace xpict::test {
namespace {

class PictureWindowTest : public PictureTest {
protected:
    // The language stays set in the library after a test, so it is put back to English for the
    // next one.
    void TearDown() override { SetLanguage("englis"); }

    // Operation 12 takes the language code as the block's text and answers 1 when it is done.
    static void SetLanguage(const std::string& code) {
        PictureBlock block;
        SetBlockText(block, code);
        ASSERT_EQ(Call(block, 12), 1);
    }

    // Finds the field by its object name. A missing field ends just this helper; the caller goes
    // on with the failure recorded.
    static void Fill(QWidget* window, const char* field, const QString& text) {
        auto* edit = window->findChild<QLineEdit*>(field);
        ASSERT_NE(edit, nullptr) << field;
        edit->setText(text);
    }
    // A missing field gives an empty string, which fails a comparison with any expected text
    // instead of crashing.
    static QString FieldText(QWidget* window, const char* field) {
        auto* edit = window->findChild<QLineEdit*>(field);
        return edit == nullptr ? QString() : edit->text();
    }
};

TEST_F(PictureWindowTest, NewPictureWindowAddsTheChosenFile) {
    const QString file = MakePicture("farm.png", 40, 20);
    // The driver is set up before the call, because the call returns only when the window has
    // closed. The result must be kept in a variable: it owns the timer that waits for the window.
    auto driver = OnNextWindow([&](QWidget* window) {
        Fill(window, "file", file);
        EXPECT_EQ(FieldText(window, "description"), "farm") << "the file's name is offered";
        // Filled in after the file, since choosing the file offers its name as description and
        // this text has to replace it.
        Fill(window, "description", QString::fromUtf8("Hof Müller"));
        Fill(window, "category", "H");
        window->findChild<QSpinBox*>("year")->setValue(1920);
        Click(window, "ok");
    });
    PictureBlock block;
    ASSERT_EQ(Call(block, 3), 1);
    ASSERT_GT(block.Number, 0);
    const PictureBlock described = Describe(block.Number);
    // The block holds one byte per character: the ü typed in the window comes back as the single
    // byte FC, not as its two UTF-8 bytes.
    EXPECT_EQ(BlockText(described), "Hof M\xFCller");
    EXPECT_EQ(BlockCategory(described), 'H');
    EXPECT_EQ(described.Width, 40);
}

TEST_F(PictureWindowTest, NewPictureWindowNeedsAnExistingFile) {
    auto driver = OnNextWindow([&](QWidget* window) {
        Fill(window, "file", sources.filePath("missing.png"));
        // With OK disabled the window can only be closed, and the call must then answer something
        // other than 1.
        EXPECT_FALSE(window->findChild<QPushButton*>("ok")->isEnabled());
        window->close();
    });
    PictureBlock block;
    block.Mode = 0;  // the main window's "new picture"
    block.Number = 0;
    EXPECT_NE(Call(block, 1), 1);
    EXPECT_EQ(block.Number, 0);
    EXPECT_NE(Describe(1).Operation, 6) << "nothing was added";
}

TEST_F(PictureWindowTest, EditWindowShowsAndChangesTheDetails) {
    // The bars part the path, the description and the year; the category is passed on its own.
    const int number = Register(MakePicture("p.png", 8, 8).toStdString() + "|Wedding|1911", 'W');
    struct Case {
        QString description;
        bool confirm;
        int answer;
        std::string described;
    };
    // The cases run in order on the same picture. The one that really changes the description
    // comes last, because the others expect to find "Wedding" still stored.
    const Case cases[] = {
        {"Wedding", true, 0, "Wedding"},             // nothing changed
        {"Wedding day", false, 0, "Wedding"},        // cancelled
        {"Wedding day", true, 1, "Wedding day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        auto driver = OnNextWindow([&](QWidget* window) {
            EXPECT_EQ(window->findChild<QSpinBox*>("year")->value(), 1911);
            EXPECT_EQ(FieldText(window, "category"), "W");
            Fill(window, "description", c.description);
            if (c.confirm)
                Click(window, "ok");
            else
                window->close();
        });
        PictureBlock block;
        block.Mode = 1;
        block.Number = number;
        // The answer is 1 just when a change was stored. Confirming without a change gives 0, the
        // same as cancelling.
        EXPECT_EQ(Call(block, 1), c.answer);
        EXPECT_EQ(BlockText(Describe(number)), c.described);
    }
}

TEST_F(PictureWindowTest, MosaicChoosesAPictureAndLeavesDocumentsOutForBackgrounds) {
    const int first = RegisterFile(MakePicture("a.png", 8, 8));
    QFile letter(sources.filePath("letter.txt"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.close();
    // The document is registered between the two pictures, so the expected lists show both that it
    // is left out and that the order is kept.
    const int document = RegisterFile(letter.fileName());
    const int last = RegisterFile(MakePicture("b.png", 8, 8));

    for (int mode : {0, 99}) {
        SCOPED_TRACE(mode);
        std::vector<int> shown;
        auto driver = OnNextWindow([&](QWidget* window) {
            // The numbers are read before the choice, which closes the window.
            shown = ShownNumbers(window);
            Select(window, last);
            Click(window, "choose");
        });
        PictureBlock block;
        block.Mode = static_cast<int16_t>(mode);
        ASSERT_EQ(Call(block, 4), 1);
        EXPECT_EQ(block.Number, last);
        // Mode 99 asks for a background, so the letter is missing from its list; mode 0 shows all
        // three.
        const std::vector<int> expected = mode == 99 ? std::vector<int>{first, last} : std::vector<int>{first, document, last};
        EXPECT_EQ(shown, expected);
    }

    auto driver = OnNextWindow([](QWidget* window) { Click(window, "close"); });
    PictureBlock block;
    // A number set beforehand shows whether closing the window writes to the block.
    block.Number = 77;
    EXPECT_NE(Call(block, 4), 1);
    EXPECT_EQ(block.Number, 77) << "closing without a choice leaves the number";
}

TEST_F(PictureWindowTest, DeletedNumbersAreNeverGivenAgain) {
    const int first = RegisterFile(MakePicture("a.png", 8, 8));
    const int last = RegisterFile(MakePicture("b.png", 8, 8));
    PictureBlock folder;
    ASSERT_EQ(Call(folder, 8), 1);
    // Operation 8 gives the library's folder, ending in a separator, as none is added here. The
    // library's copy is named after the picture's number, so number 2 would be 2.png.
    const QString copy = QString::fromStdString(BlockText(folder)) + QString::number(last) + ".png";
    ASSERT_TRUE(QFile::exists(copy));

    QWidget mainWindow;
    std::vector<int> remaining;
    std::unique_ptr<QTimer> confirm;
    auto driver = OnNextWindow([&](QWidget* list) {
        Select(list, last);
        // Set before the click, because the question opens while the click on "delete" is still
        // being handled. The timer is held outside the lambda so that it lasts until the whole
        // call is over.
        confirm = OnNextWindow([](QWidget* question) { Click(question, "delete"); }, list);
        Click(list, "delete");
        remaining = ShownNumbers(list);
        Click(list, "close");
    });
    PictureBlock block;
    block.Owner = &mainWindow;
    EXPECT_NE(Call(block, 3), 1) << "the list closed without a choice";
    EXPECT_EQ(remaining, std::vector<int>{first});
    EXPECT_NE(Describe(last).Operation, 6);
    EXPECT_FALSE(QFile::exists(copy));
    // The highest number has just become free, but the next picture must not get it: with 1 and 2
    // given and 2 deleted, the new one is 3.
    EXPECT_EQ(RegisterFile(MakePicture("c.png", 8, 8)), last + 1);
}

TEST_F(PictureWindowTest, WindowsSpeakTheProgramsLanguage) {
    struct Case {
        std::string code;
        QString title;
    };
    const Case cases[] = {
        {"deutsch", "Neues Bild"},
        {"englis", "New picture"},
        {"francais", "New picture"},  // no texts of its own: English
    };
    for (const Case& c : cases) {
        SetLanguage(c.code);
        QString title;
        auto driver = OnNextWindow([&](QWidget* window) {
            title = window->windowTitle();
            window->close();
        });
        PictureBlock block;
        // The answer is not checked, as the window is closed without adding anything. If no window
        // opened, the title would stay empty and the comparison would fail.
        Call(block, 3);
        EXPECT_EQ(title, c.title) << c.code;
    }
}

}  // namespace
}  // namespace xpict::test
