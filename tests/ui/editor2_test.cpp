// The note editor: what goes back into the exchange buffer, the font size setting and
// the files it opens.
#include <QFileDialog>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <fstream>
#include <functional>

#include "app/richtext.h"
#include "app/rtfreader.h"
#include "app/rtfwriter.h"
#include "app/langcontrols.h"
#include "app/windowopeners.h"
#include "editing_fixture.h"
#include "entry/editor2.h"
#include "entry/richtextdocument.h"
#include "entry/richtextpanel.h"
#include "entry/richtexttoolbar.h"
#include "modal.h"

namespace kinreed::test {
namespace {

// The setting counts whole points while text runs count half points: 12 in the spin box is kept as
// 12 here but as 24 in a run.
constexpr int kFontSizeWord = 35;

// Returns RTF with one paragraph holding one run at 20 half points, that is 10 points.
std::string RichNote(const std::string& text, bool bold = false) {
    RichTextDocument note;
    note.paragraphs.push_back({{}, {{text, {.sizeHalfPoints = 20, .bold = bold}}}});
    return WriteRtf(note);
}

class NoteEditorTest : public EditingTest {
protected:
    // The exchange buffer is shared by the whole program and the base fixture leaves it alone, so
    // it is emptied before and after each test; text left by one test would otherwise open in the
    // editor of the next.
    void SetUp() override {
        EditingTest::SetUp();
        NoteExchangeBuffer().Clear();
    }
    void TearDown() override {
        NoteExchangeBuffer().Clear();
        EditingTest::TearDown();
    }

    static QTextEdit* Text(Teditor2_f& editor) { return editor.panel->riched; }

    // The ways the window can be closed; none of them throws the edits away.
    struct Closing {
        const char* name;
        std::function<void(Teditor2_f&)> close;
    };
    // A closed editor cannot be closed a second way, so callers loop over these and build a new
    // editor for each entry.
    static std::vector<Closing> Closings() {
        return {
            {"exit button", [](Teditor2_f& e) { QTest::mouseClick(e.exitbut, Qt::LeftButton); }},
            {"close box", [](Teditor2_f& e) { e.close(); }},
            {"Escape", [](Teditor2_f& e) { QTest::keyClick(&e, Qt::Key_Escape); }},
        };
    }
};

// An untouched empty note must come back with length 0, not as RTF markup around no text, and must
// not mark the database as changed.
TEST_F(NoteEditorTest, EmptySlotStaysEmptyAndTheDatabaseUnchanged) {
    for (const Closing& closing : Closings()) {
        SCOPED_TRACE(closing.name);
        Teditor2_f editor(nullptr);
        editor.show();
        EXPECT_TRUE(Text(editor)->document()->isEmpty());
        closing.close(editor);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(NoteExchangeBuffer().Length(), 0);
        EXPECT_FALSE(DB().Modified);
    }
}

// The editor shows the line break \r\n as \n, so writing back what it shows would alter the bytes.
// Without an edit the buffer must keep the original plain text.
TEST_F(NoteEditorTest, UnchangedTextIsLeftAsItWas) {
    const std::string plain = "An imported note\r\nin two lines";
    NoteExchangeBuffer().Set(plain);
    Teditor2_f editor(nullptr);
    editor.show();
    EXPECT_EQ(Text(editor)->toPlainText(), "An imported note\nin two lines");
    QTest::mouseClick(editor.exitbut, Qt::LeftButton);
    EXPECT_EQ(NoteExchangeBuffer().String(), plain) << "not rewritten as rich text";
    EXPECT_FALSE(DB().Modified);
}

TEST_F(NoteEditorTest, EveryWayOfClosingKeepsTheEdits) {
    for (const Closing& closing : Closings()) {
        SCOPED_TRACE(closing.name);
        NoteExchangeBuffer().Set(RichNote("Born at sea"));
        // The round before has set the flag by its own edit; without this reset the check at the
        // end of the loop could pass on that leftover.
        DB().Modified = false;
        Teditor2_f editor(nullptr);
        editor.show();
        // Typed keys go in at the cursor, so it has to stand behind "sea" for the text to become
        // "Born at sea in 1868".
        Text(editor)->moveCursor(QTextCursor::End);
        QTest::keyClicks(Text(editor), " in 1868");
        closing.close(editor);
        EXPECT_TRUE(IsRichText(NoteExchangeBuffer().Text()));
        EXPECT_EQ(RichToPlain(NoteExchangeBuffer().Text()), "Born at sea in 1868");
        EXPECT_TRUE(DB().Modified);
    }
}

// Removing the text counts as an edit, so the database is marked changed, yet the slot must end
// with length 0 although it held bold rich text before.
TEST_F(NoteEditorTest, DeletingAllTextStoresAnEmptySlot) {
    NoteExchangeBuffer().Set(RichNote("Born at sea", true));
    Teditor2_f editor(nullptr);
    editor.show();
    Text(editor)->selectAll();
    QTest::keyClick(Text(editor), Qt::Key_Delete);
    QTest::mouseClick(editor.exitbut, Qt::LeftButton);
    EXPECT_EQ(NoteExchangeBuffer().Length(), 0);
    EXPECT_TRUE(DB().Modified);
}

TEST_F(NoteEditorTest, OpenedTextFileIsAppended) {
    QTemporaryDir folder;
    const QString file = folder.filePath("letter.txt");
    // Binary mode keeps \r\n as written; in text mode Windows would turn it into \r\r\n.
    std::ofstream(file.toStdString(), std::ios::binary) << "Dear sister,\r\nwe arrived.\r\n";
    NoteExchangeBuffer().Set(RichNote("Letters", true));
    Teditor2_f editor(nullptr);
    editor.show();

    bool asked = false;
    // Armed before the click, since the click does not return while the dialog is open. If some
    // other window appears it is closed and asked stays false, so the test ends at the ASSERT
    // below instead of hanging.
    WhenModalOpens([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        asked = dialog != nullptr;
        if (!dialog) {
            window->close();
            return;
        }
        dialog->selectFile(file);
        // QFileDialog declares accept() protected; through the QDialog base it is public, and
        // being virtual it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(editor.panel->toolpanel->openbut, Qt::LeftButton);
    ASSERT_TRUE(asked);
    QTest::mouseClick(editor.exitbut, Qt::LeftButton);

    EXPECT_EQ(RichToPlain(NoteExchangeBuffer().Text()), "Letters\r\nDear sister,\r\nwe arrived.\r\n");
    const RichTextDocument stored = ReadRtf(NoteExchangeBuffer().Text());
    ASSERT_FALSE(stored.paragraphs.empty());
    EXPECT_TRUE(stored.paragraphs[0].runs.at(0).attributes.bold) << "the text before keeps its format";
    EXPECT_TRUE(DB().Modified);
}

// A stored 14 is shown and kept as 14. A stored 0 stands for no size: 10 is shown, and closing
// writes that 10 back to the setting.
TEST_F(NoteEditorTest, FontSizeComesFromTheSettingAndGoesBack) {
    struct Case {
        int16_t stored;
        int shown;
    };
    for (const Case& c : {Case{14, 14}, Case{0, 10}}) {
        SCOPED_TRACE(c.stored);
        Profile().SetSettingWord(kFontSizeWord, c.stored);
        Teditor2_f editor(nullptr);
        editor.show();
        EXPECT_EQ(editor.panel->toolpanel->fontsize->value(), c.shown);
        QTest::mouseClick(editor.exitbut, Qt::LeftButton);
        EXPECT_EQ(Profile().SettingWord(kFontSizeWord), c.shown);
        EXPECT_FALSE(DB().Modified) << "showing the size changes no text";
    }
}

TEST_F(NoteEditorTest, FontSizeGoesToTheWholeText) {
    RichTextDocument note;
    note.paragraphs.push_back({{}, {{"small ", {.sizeHalfPoints = 16}}, {"large", {.sizeHalfPoints = 40, .bold = true}}}});
    note.paragraphs.push_back({{}, {{"second", {.sizeHalfPoints = 20}}}});
    NoteExchangeBuffer().Set(WriteRtf(note));
    Teditor2_f editor(nullptr);
    editor.show();
    QTextCursor word = Text(editor)->textCursor();
    // Selects just "small", the first word, to prove that the new size is not limited to a
    // selection.
    word.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    Text(editor)->setTextCursor(word);

    editor.panel->toolpanel->fontsize->setValue(12);
    EXPECT_FALSE(Text(editor)->textCursor().hasSelection());
    QTest::mouseClick(editor.exitbut, Qt::LeftButton);

    const RichTextDocument stored = ReadRtf(NoteExchangeBuffer().Text());
    RichTextDocument expected = note;
    // Only the size may differ from the note put in: 16, 40 and 20 half points all become 24,
    // while "large" stays bold and the division into runs and paragraphs is kept.
    for (Paragraph& paragraph : expected.paragraphs)
        for (TextRun& run : paragraph.runs) run.attributes.sizeHalfPoints = 24;
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(Profile().SettingWord(kFontSizeWord), 12);
}

TEST_F(NoteEditorTest, OpensByItsClassName) {
    RegisterNoteEditorWindow();
    NoteExchangeBuffer().Set(RichNote("Born at sea"));
    QString caption;
    QString text;
    // The window exists only while OpenWindow runs, so caption and text are copied out here and
    // checked afterwards. It is closed whatever its type, or OpenWindow would not return.
    WhenModalOpens([&](QWidget* window) {
        caption = window->windowTitle();
        if (auto* editor = dynamic_cast<Teditor2_f*>(window)) text = Text(*editor)->toPlainText();
        window->close();
    });
    OpenWindow(QStringLiteral("Teditor2_f"), nullptr);
    // Replaces the opener with an empty one, so the registration made here does not carry over to
    // later tests.
    RegisterWindow(QStringLiteral("Teditor2_f"), {});
    EXPECT_EQ(caption, "Note editor");
    EXPECT_EQ(text, "Born at sea");
}

}  // namespace
}  // namespace kinreed::test
