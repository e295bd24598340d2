// Notes in a QTextEdit: loading rich and plain text, saving, appending and bullets.
#include "entry/richtextdocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <gtest/gtest.h>

#include "app/richtext.h"
#include "app/rtfreader.h"
#include "app/rtfwriter.h"

namespace kinreed {
namespace {

// A note with every attribute the editors set, Windows-1252 letters, escapes, tabs and a line break.
RichTextDocument FormattedNote() {
    // Sizes are in half points: 20 is 10 pt, and the 29 below is 14.5 pt, a size that whole points
    // could not hold.
    const CharacterAttributes plain{.fontName = "Arial", .sizeHalfPoints = 20};
    CharacterAttributes bold = plain;
    bold.bold = true;
    const CharacterAttributes fancy{.fontName = "Times New Roman", .sizeHalfPoints = 29, .italic = true,
                                    .underline = true, .colour = RgbColour{0x80, 0x00, 0x00}};
    CharacterAttributes blue = plain;
    blue.colour = RgbColour{0x00, 0x00, 0xFF};
    // It has no font name, so the round trip also covers text that leaves the font open.
    const CharacterAttributes unnamed{.sizeHalfPoints = 24};

    RichTextDocument note;
    // The literal is split after \xF8 because the b that follows is a hex digit and would be read
    // as part of the escape. The braces and the backslash are RTF's own syntax and have to be
    // escaped by the writer; \x80 is the euro sign in Windows-1252.
    note.paragraphs.push_back({{}, {{"Born in ", plain}, {"K\xF8" "benhavn", bold}, {" {1890} \\ \x80", plain}}});
    note.paragraphs.push_back({{.alignment = ParagraphAlignment::Centre}, {{"S\xF8ren \x93\xC6" "ble\x94", fancy}}});
    note.paragraphs.push_back({});
    note.paragraphs.push_back({{.firstLineIndent = -360, .leftIndent = 720, .bullet = true}, {{"First\titem", plain}}});
    note.paragraphs.push_back({{.firstLineIndent = -360, .leftIndent = 720, .bullet = true},
                               {{"Second", blue}, {" item", plain}}});
    note.paragraphs.push_back({{.bullet = true}, {{"Unindented bullet", unnamed}}});
    note.paragraphs.push_back({{.alignment = ParagraphAlignment::Right, .rightIndent = 567, .tabStops = {1000, 2500}},
                               {{"a\tb", plain}}});
    // The line break stays inside the paragraph, so the note has eight paragraphs and loads as
    // eight blocks.
    note.paragraphs.push_back({{.alignment = ParagraphAlignment::Justify, .firstLineIndent = 283, .leftIndent = 1134},
                               {{std::string("line one") + kLineBreak + "line two", plain}}});
    return note;
}

std::string Saved(const QTextEdit& edit) { return SaveRichText(&edit).String(); }

TEST(RichTextDocument, OwnRichTextComesBackUnchanged) {
    const std::string written = WriteRtf(FormattedNote());
    QTextEdit edit;
    LoadRichText(&edit, written);
    // The content is compared before the written bytes, so a failure shows whether loading or
    // saving changed the note.
    EXPECT_EQ(DocumentContent(*edit.document()), ReadRtf(written));
    EXPECT_EQ(Saved(edit), written);
    EXPECT_FALSE(edit.document()->isModified());
    EXPECT_FALSE(edit.document()->isUndoAvailable()) << "loading is not an edit";
}

TEST(RichTextDocument, DocumentShowsTheAttributes) {
    QTextEdit edit;
    LoadRichText(&edit, WriteRtf(FormattedNote()));
    const QTextDocument& document = *edit.document();
    ASSERT_EQ(document.blockCount(), 8);

    const QTextBlock first = document.firstBlock();
    EXPECT_EQ(first.text(), QString::fromUtf8("Born in København {1890} \\ €"));
    auto fragment = first.begin();
    // Each run of the paragraph becomes a fragment of its own; the second one is the bold word.
    ++fragment;
    EXPECT_EQ(fragment.fragment().text(), QString::fromUtf8("København"));
    EXPECT_EQ(fragment.fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(fragment.fragment().charFormat().fontPointSize(), 10.0);

    const QTextBlock centred = first.next();
    // The alignment value may carry vertical flags too, so only its horizontal part is compared.
    EXPECT_EQ(centred.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat fancy = centred.begin().fragment().charFormat();
    EXPECT_TRUE(fancy.fontItalic());
    EXPECT_TRUE(fancy.fontUnderline());
    EXPECT_EQ(fancy.fontPointSize(), 14.5);
    EXPECT_EQ(fancy.foreground().color(), QColor(0x80, 0, 0));
    EXPECT_EQ(fancy.fontFamilies().toStringList(), QStringList{"Times New Roman"});

    const QTextBlock bullet = document.findBlockByNumber(3);
    ASSERT_NE(bullet.textList(), nullptr);
    EXPECT_EQ(bullet.textList(), bullet.next().textList()) << "neighbouring bullets share a list";
    // 720 twips are 36 pt, and at 96 pixels to 72 points that makes 48; the first line's -360
    // becomes -24 in the same way.
    EXPECT_EQ(bullet.blockFormat().leftMargin(), 48.0);
    EXPECT_EQ(bullet.blockFormat().textIndent(), -24.0);

    const QTextBlock broken = document.lastBlock();
    // The note's line break appears in Qt as the line separator character, which does not start a
    // new block.
    EXPECT_EQ(broken.text(), QString("line one") + QChar(QChar::LineSeparator) + "line two");
}

TEST(RichTextDocument, PlainTextLoadsOneParagraphPerLine) {
    QTextEdit edit;
    LoadRichText(&edit, "Line one\r\nLine \x84two\x93\rLine three\nLine four");
    // The three breaks are written in three ways, and \r\n counts as one break, not two, which
    // gives four blocks.
    EXPECT_EQ(edit.document()->blockCount(), 4);
    EXPECT_EQ(edit.document()->findBlockByNumber(1).text(), QString::fromUtf8("Line „two“"));
    const std::string saved = Saved(edit);
    EXPECT_TRUE(IsRichText(saved)) << "saving always writes rich text";
    // Whatever breaks the text came with, they read back as \r\n.
    EXPECT_EQ(RichToPlain(saved), "Line one\r\nLine \x84two\x93\r\nLine three\r\nLine four");
    EXPECT_FALSE(edit.document()->isModified());
}

TEST(RichTextDocument, EmptyTextSavesAsNoText) {
    QTextEdit edit;
    // The formatted note is loaded first and then deleted, so formats left on the one remaining
    // block must not count as text.
    LoadRichText(&edit, WriteRtf(FormattedNote()));
    edit.selectAll();
    edit.textCursor().removeSelectedText();
    EXPECT_EQ(SaveRichText(&edit).Length(), 0);

    LoadRichText(&edit, "");
    EXPECT_TRUE(edit.document()->isEmpty());
    EXPECT_EQ(SaveRichText(&edit).Length(), 0);
}

TEST(RichTextDocument, TypedTextTakesTheDefaultFontSize) {
    QTextEdit edit;
    QFont font = edit.font();
    font.setPointSize(11);
    edit.document()->setDefaultFont(font);
    // The text is inserted without a size of its own, so the document's default of 11 pt has to be
    // reported, as 22 half points.
    edit.textCursor().insertText("typed");
    const RichTextDocument content = DocumentContent(*edit.document());
    ASSERT_EQ(content.paragraphs.size(), 1u);
    ASSERT_EQ(content.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(content.paragraphs[0].runs[0].attributes, (CharacterAttributes{.sizeHalfPoints = 22}));
}

TEST(RichTextDocument, AppendedTextFollowsInParagraphsOfItsOwn) {
    // One row per form of appended text; plain is the whole text expected afterwards, with "Start"
    // in front.
    struct Case {
        const char* name;
        std::string appended;
        std::string plain;
    };
    RichTextDocument addition;
    addition.paragraphs.push_back({{.alignment = ParagraphAlignment::Centre}, {{"rich", {.bold = true}}}});
    const Case cases[] = {
        {"plain lines", "a\r\nb", "Start\r\na\r\nb"},
        {"rich text", WriteRtf(addition), "Start\r\nrich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextDocument start;
        // Italic, so that a format spilling over from the appended text, or lost while appending,
        // would show.
        start.paragraphs.push_back({{}, {{"Start", {.italic = true}}}});
        QTextEdit edit;
        LoadRichText(&edit, WriteRtf(start));
        AppendRichText(&edit, c.appended);
        const RichTextDocument content = DocumentContent(*edit.document());
        EXPECT_EQ(RichToPlain(Saved(edit)), c.plain);
        EXPECT_EQ(content.paragraphs.front(), start.paragraphs.front()) << "the text before keeps its format";
    }

    QTextEdit edit;
    // The result must equal the addition exactly: the block that an empty editor already has must
    // neither stay in front as an empty paragraph nor keep its own alignment.
    AppendRichText(&edit, WriteRtf(addition));
    EXPECT_EQ(DocumentContent(*edit.document()), addition) << "into an empty text nothing goes before it";
}

TEST(RichTextDocument, BulletsComeAndGoWithoutChangingIndents) {
    RichTextDocument note;
    // The indent of its own, 15 pt, would show if switching the bullet on or off changed it.
    note.paragraphs.push_back({{.leftIndent = 300}, {{"one", {}}}});
    note.paragraphs.push_back({{}, {{"two", {}}}});
    note.paragraphs.push_back({{}, {{"three", {}}}});
    QTextEdit edit;
    LoadRichText(&edit, WriteRtf(note));

    QTextCursor cursor(edit.document());
    // The selection ends at the very start of "two", before its first letter, and that paragraph
    // still has to take part.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);  // "one" and "two"
    SetBullets(cursor, true);
    RichTextDocument bulleted = note;
    bulleted.paragraphs[0].format.bullet = bulleted.paragraphs[1].format.bullet = true;
    EXPECT_EQ(DocumentContent(*edit.document()), bulleted);

    // The same cursor serves again, since it keeps its selection while the blocks change.
    SetBullets(cursor, false);
    EXPECT_EQ(DocumentContent(*edit.document()), note);
    // Qt keeps this indent level apart from the left margin and uses it for lists, so it is
    // checked on the blocks themselves.
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.blockFormat().indent(), 0) << "no room is left where the bullet was";
}

}  // namespace
}  // namespace kinreed
