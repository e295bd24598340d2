// The tool bar, ruler and status bar around a note's text.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "app/rtfwriter.h"
#include "entry/colourlist.h"
#include "entry/richtextdocument.h"
#include "entry/richtextpanel.h"
#include "entry/richtextruler.h"
#include "entry/richtextstatusbar.h"

namespace kinreed {
namespace {

// Works the note panel through its buttons, keys and mouse events and compares the resulting
// document with one built by hand. Load puts a note into the panel's text and Content reads it
// back, so the comparison is between paragraphs and runs, not pictures. Moving the caret through
// Select is what makes the tool bar, ruler and status bar follow, and those cases then read the
// controls directly. The two ruler conversion tests need no panel and check only the arithmetic
// between pixels and points.
constexpr int kRed = 9;

class RichTextPanelTest : public ::testing::Test {
protected:
    // The ruler's markers are checked against its width, so the panel gets a fixed size and is
    // shown before a case uses it.
    void SetUp() override {
        panel.resize(600, 300);
        panel.show();
    }

    void Load(const RichTextDocument& note) { LoadRichText(panel.riched, WriteRtf(note)); }

    // Selects `length` characters from `start`.
    void Select(int start, int length) {
        // textCursor() returns a copy, so the selection takes effect only when it is handed back
        // with setTextCursor.
        QTextCursor cursor = panel.riched->textCursor();
        cursor.setPosition(start);
        // The first setPosition moves the anchor along, and this one leaves it at start; a length
        // of 0 therefore gives a bare caret.
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        panel.riched->setTextCursor(cursor);
    }
    void PutCaret(int position) { Select(position, 0); }

    RichTextDocument Content() const { return DocumentContent(*panel.riched->document()); }

    RichTextPanel panel{RichTextToolbar::Use::NoteEditor};
};

RichTextDocument TwoWords() {
    RichTextDocument note;
    // The size is given explicitly, so the text read back compares equal whatever the editor's
    // default font is.
    note.paragraphs.push_back({{}, {{"hello world", {.sizeHalfPoints = 20}}}});
    return note;
}

TEST_F(RichTextPanelTest, ActionsChangeTheSelection) {
    struct Case {
        const char* name;
        std::function<void(RichTextToolbar&)> act;
        std::function<void(RichTextDocument&)> expect;  // what the action does to TwoWords()
    };
    const CharacterAttributes plain{.sizeHalfPoints = 20};
    // Builds the expectation for a character style: the single run splits in two and only "world"
    // has changed. The attributes are captured by value because the function is kept in the table.
    const auto second = [&](CharacterAttributes changed) {
        return [plain, changed](RichTextDocument& note) { note.paragraphs[0].runs = {{"hello ", plain}, {"world", changed}}; };
    };
    CharacterAttributes bold = plain, italic = plain, underline = plain, red = plain;
    bold.bold = true;
    italic.italic = true;
    underline.underline = true;
    // The colour that entry kRed of the colour list is expected to set.
    red.colour = RgbColour{0xFF, 0, 0};
    // Alignment belongs to the paragraph, so the text stays in one run even though only one word
    // is selected.
    const auto alignment = [](ParagraphAlignment a) { return [a](RichTextDocument& note) { note.paragraphs[0].format.alignment = a; }; };
    const Case cases[] = {
        {"bold", [](RichTextToolbar& t) { QTest::mouseClick(t.boldbut, Qt::LeftButton); }, second(bold)},
        {"italic", [](RichTextToolbar& t) { QTest::mouseClick(t.italicbut, Qt::LeftButton); }, second(italic)},
        {"underline", [](RichTextToolbar& t) { QTest::mouseClick(t.underlinebut, Qt::LeftButton); }, second(underline)},
        {"colour", [](RichTextToolbar& t) { emit t.colorlist->activated(kRed); }, second(red)},
        {"centre", [](RichTextToolbar& t) { QTest::mouseClick(t.centeralign, Qt::LeftButton); }, alignment(ParagraphAlignment::Centre)},
        {"right", [](RichTextToolbar& t) { QTest::mouseClick(t.rightalign, Qt::LeftButton); }, alignment(ParagraphAlignment::Right)},
        {"bullets", [](RichTextToolbar& t) { QTest::mouseClick(t.bulletbut, Qt::LeftButton); },
         [](RichTextDocument& note) { note.paragraphs[0].format.bullet = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading anew gives each action the unchanged text and clears the modified flag that is
        // checked at the end.
        Load(TwoWords());
        // "world" starts at position 6 and has five letters.
        Select(6, 5);
        c.act(*panel.toolpanel);
        RichTextDocument expected = TwoWords();
        c.expect(expected);
        EXPECT_EQ(Content(), expected);
        EXPECT_TRUE(panel.riched->document()->isModified());
    }
}

TEST_F(RichTextPanelTest, StylesAtTheCaretGoToTheTextTypedNext) {
    Load(TwoWords());
    // The caret stands between "hello" and the space. Nothing is selected, so the button may
    // change no existing text, and the typed character splits the run in three: "hello", "!" and "
    // world".
    PutCaret(5);
    QTest::mouseClick(panel.toolpanel->boldbut, Qt::LeftButton);
    QTest::keyClicks(panel.riched, "!");
    const RichTextDocument content = Content();
    ASSERT_EQ(content.paragraphs[0].runs.size(), 3u);
    EXPECT_EQ(content.paragraphs[0].runs[1].text, "!");
    EXPECT_TRUE(content.paragraphs[0].runs[1].attributes.bold);
    EXPECT_FALSE(content.paragraphs[0].runs[2].attributes.bold);
}

TEST_F(RichTextPanelTest, ToolBarFollowsTheCaret) {
    RichTextDocument note;
    const CharacterAttributes plain{.sizeHalfPoints = 20};
    CharacterAttributes boldRed = plain;
    boldRed.bold = true;
    boldRed.colour = RgbColour{0xFF, 0, 0};
    // "plain " takes positions 0 to 5 and "strong" 6 to 11. The paragraph break takes one more, so
    // "middle" begins at 13 and position 15 lies two letters into it.
    note.paragraphs.push_back({{}, {{"plain ", plain}, {"strong", boldRed}}});
    note.paragraphs.push_back({{.alignment = ParagraphAlignment::Centre, .bullet = true}, {{"middle", plain}}});
    Load(note);
    RichTextToolbar& bar = *panel.toolpanel;

    PutCaret(9);  // inside "strong"
    EXPECT_TRUE(bar.boldbut->isChecked());
    EXPECT_EQ(bar.colorlist->currentIndex(), kRed);
    EXPECT_TRUE(bar.leftalign->isChecked());
    EXPECT_FALSE(bar.bulletbut->isChecked());

    PutCaret(15);  // in the second paragraph
    EXPECT_FALSE(bar.boldbut->isChecked());
    EXPECT_EQ(bar.colorlist->currentIndex(), 0) << "text without a colour shows black";
    EXPECT_TRUE(bar.centeralign->isChecked());
    EXPECT_FALSE(bar.leftalign->isChecked());
    EXPECT_TRUE(bar.bulletbut->isChecked());
}

TEST_F(RichTextPanelTest, ClipboardAndUndoButtonsAreEnabledWhenTheyCanAct) {
    Load(TwoWords());
    RichTextToolbar& bar = *panel.toolpanel;
    EXPECT_FALSE(bar.undobut->isEnabled()) << "a loaded text has nothing to undo";
    EXPECT_FALSE(bar.cutbut->isEnabled());
    EXPECT_FALSE(bar.copybut->isEnabled());
    Select(0, 5);
    EXPECT_TRUE(bar.cutbut->isEnabled());
    EXPECT_TRUE(bar.copybut->isEnabled());
    QTest::mouseClick(bar.cutbut, Qt::LeftButton);
    EXPECT_EQ(panel.riched->toPlainText(), " world");
    // Cutting removed the selected text and with it the selection, so there is nothing left to
    // copy.
    EXPECT_FALSE(bar.copybut->isEnabled());
    // A click on a disabled button would do nothing, so the case stops here if undo is not
    // offered.
    ASSERT_TRUE(bar.undobut->isEnabled());
    QTest::mouseClick(bar.undobut, Qt::LeftButton);
    EXPECT_EQ(panel.riched->toPlainText(), "hello world");
}

TEST_F(RichTextPanelTest, StatusBarShowsCaretAndModified) {
    RichTextDocument note = TwoWords();
    note.paragraphs.push_back({{}, {{"second line", {}}}});
    Load(note);
    EXPECT_EQ(panel.StatusBar->modifiedpanel->text(), "");
    // The first paragraph has 11 characters and a break, so the second starts at 12; position 15
    // is three characters into it, which is column 4 counted from 1.
    PutCaret(15);
    EXPECT_EQ(panel.StatusBar->caretpanel->text(), "Line:   2   Col:   4");
    QTest::keyClicks(panel.riched, "x");
    EXPECT_EQ(panel.StatusBar->caretpanel->text(), "Line:   2   Col:   5");
    EXPECT_EQ(panel.StatusBar->modifiedpanel->text(), "Modified");
    Load(note);
    EXPECT_EQ(panel.StatusBar->modifiedpanel->text(), "");
}

TEST(RulerConversions, FollowTheFourThirdsRuleTruncated) {
    struct Case {
        const char* name;
        int got;
        int expected;
    };
    // Markers stand in pixels and indents are in points, 4 pixels to 3 points. The left indent
    // counts from the first line: 18 on top of 18 is 36 points, or 48 pixels, and the marker
    // stands at 50. It may be negative, when the marker lies to the left of the first line.
    const Case cases[] = {
        {"first marker", FirstMarkerLeft({.first = 10}), 15},  // 13.3 is cut to 13
        {"first marker of a negative indent", FirstMarkerLeft({.first = -2}), 0},
        {"left marker", LeftMarkerLeft({.first = 18, .left = 18}), 50},
        {"right marker", RightMarkerLeft({.right = 30}, 500), 446},
        {"first indent", FirstIndentAt(15, 5), 10},  // 10.5 is cut to 10
        {"left indent", LeftIndentAt(50, 5, 18), 18},
        {"left indent left of the first line", LeftIndentAt(20, 5, 30), -16},
        {"right indent", RightIndentAt(446, 5, 500), 30},
        {"right indent at the edge", RightIndentAt(486, 5, 500), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(RulerConversions, MarkerLetGoWhereItStandsKeepsTheIndent) {
    constexpr int kHalfMarker = 5;
    // Both directions cut off fractions, and together they must not lose a point: 10 points put
    // the marker at 15, and 15 reads back as 10.5, cut to 10. Otherwise a click on a marker that
    // is not moved would shift the indent.
    for (int points = 0; points <= 200; ++points) {
        SCOPED_TRACE(points);
        EXPECT_EQ(FirstIndentAt(FirstMarkerLeft({.first = points}), kHalfMarker), points);
        EXPECT_EQ(LeftIndentAt(LeftMarkerLeft({.first = 12, .left = points}), kHalfMarker, 12), points);
        EXPECT_EQ(RightIndentAt(RightMarkerLeft({.right = points}, 700), kHalfMarker, 700), points);
    }
}

TEST_F(RichTextPanelTest, RulerMarkersShowAndSetTheParagraphIndents) {
    RichTextDocument note;
    // First line at 18 pt, the others 18 pt further, 30 pt from the right.
    note.paragraphs.push_back({{.firstLineIndent = -360, .leftIndent = 720, .rightIndent = 600}, {{"hanging", {}}}});
    note.paragraphs.push_back({{}, {{"plain", {}}}});
    Load(note);
    RichTextRuler& ruler = *panel.ruler;
    PutCaret(2);
    // 18 pt are 24 pixels and 36 pt are 48, and both markers stand 2 pixels further right. The
    // right indent of 30 pt is 40 pixels, and its marker stands another 14 in from the edge.
    EXPECT_EQ(ruler.FirstInd->x(), 26);
    EXPECT_EQ(ruler.LeftInd->x(), 50);
    EXPECT_EQ(ruler.RightInd->x(), ruler.width() - 6 - 48);

    // Drag the left marker 40 pixels (30 points) to the right.
    RulerMarker& marker = *ruler.LeftInd;
    const QPoint centre(marker.width() / 2, marker.height() / 2);
    QTest::mousePress(&marker, Qt::LeftButton, {}, centre);
    // A move event names no button as its cause, but the held left button must be in its button
    // state for the move to count as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(40, 0)), marker.mapToGlobal(QPointF(centre + QPoint(40, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&marker, &move);
    EXPECT_EQ(marker.x(), 90);
    // The marker has moved along with the pointer, so its own centre is again the point under the
    // mouse.
    QTest::mouseRelease(&marker, Qt::LeftButton, {}, centre);

    RichTextDocument expected = note;
    // The first line stays at 360 twips while the left indent grows by 30 pt, or 600 twips, from
    // 720 to 1320; 360 less 1320 is -960. The second paragraph must stay as it was.
    expected.paragraphs[0].format.firstLineIndent = -960;  // the other lines 48 pt from the first
    expected.paragraphs[0].format.leftIndent = 1320;
    EXPECT_EQ(Content(), expected);
    // After the ruler has followed the new indent the marker must not jump: 66 pt are 88 pixels,
    // and 2 more give 90.
    EXPECT_EQ(marker.x(), 90);
}

}  // namespace
}  // namespace kinreed
