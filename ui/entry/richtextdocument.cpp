/*
 * Turns stored notes into an editable QTextDocument and back. On loading, RTF goes through ReadRtf
 * into the note model and from there into blocks and character formats, while plain text goes
 * straight into the document. On saving, the blocks are read back into the model and written as
 * RTF, so a note loaded as plain text is saved as rich text. The paired converters for lengths,
 * text, fonts and alignment have to stay inverse to each other, or a note would change with a mere
 * load and save.
 */
#include "entry/richtextdocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>

#include <cmath>

#include "app/qtext.h"
#include "app/richtext.h"
#include "app/rtfreader.h"
#include "app/rtfwriter.h"

namespace kinreed {

namespace {

// A bullet needs this much room left of its paragraph's first line: a quarter inch.
constexpr double kBulletRoom = 360 / kTwipsPerPixel;

double Pixels(int twips) { return twips / kTwipsPerPixel; }
// Rounds to the nearest twip, so that a length survives the way through pixels: 100 twips become
// 6.67 pixels and come back as 100.
int Twips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }

// The model keeps a line break inside a paragraph as kLineBreak, the document as U+2028.
QString TextToQ(const std::string& text) {
    QString converted = ToQ(text);
    converted.replace(QChar(kLineBreak), QChar(QChar::LineSeparator));
    return converted;
}

std::string TextFromQ(QString text) {
    text.replace(QChar(QChar::LineSeparator), QChar(kLineBreak));
    text.remove(QChar(QChar::ObjectReplacementCharacter));  // pasted images have no place in a note
    return FromQ(text);
}

// Unset names, sizes and colours are left out of the format, so that the document's defaults show
// through. Sizes are in half points: 21 gives 10.5 points.
QTextCharFormat CharFormat(const CharacterAttributes& attributes) {
    QTextCharFormat format;
    if (!attributes.fontName.empty()) format.setFontFamilies(QStringList{ToQ(attributes.fontName)});
    if (attributes.sizeHalfPoints > 0) format.setFontPointSize(attributes.sizeHalfPoints / 2.0);
    format.setFontWeight(attributes.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(attributes.italic);
    format.setFontUnderline(attributes.underline);
    if (const auto& colour = attributes.colour) format.setForeground(QColor(colour->red, colour->green, colour->blue));
    return format;
}

std::string FontName(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? std::string() : FromQ(families.first());
}

// A size missing from the format is taken from the default font, but a missing font name or colour
// stays unset in the model.
CharacterAttributes Attributes(const QTextCharFormat& format, const QFont& defaultFont) {
    CharacterAttributes attributes;
    attributes.fontName = FontName(format);
    const double points =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : defaultFont.pointSizeF();
    if (points > 0) attributes.sizeHalfPoints = static_cast<int>(std::lround(points * 2));
    // Weights between normal and bold, such as QFont::DemiBold, are read as not bold.
    attributes.bold = format.fontWeight() >= QFont::Bold;
    attributes.italic = format.fontItalic();
    attributes.underline = format.fontUnderline();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        const QColor colour = format.foreground().color();
        attributes.colour = RgbColour{static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
                                      static_cast<uint8_t>(colour.blue())};
    }
    return attributes;
}

Qt::Alignment AlignmentOf(ParagraphAlignment alignment) {
    switch (alignment) {
        case ParagraphAlignment::Centre: return Qt::AlignHCenter;
        case ParagraphAlignment::Right: return Qt::AlignRight;
        case ParagraphAlignment::Justify: return Qt::AlignJustify;
        case ParagraphAlignment::Left: break;
    }
    return Qt::AlignLeft;
}

ParagraphAlignment ParagraphAlignmentOf(Qt::Alignment alignment) {
    // The value is a set of flags, so they are tested bit by bit; with none of the three set the
    // paragraph counts as left.
    if (alignment & Qt::AlignHCenter) return ParagraphAlignment::Centre;
    if (alignment & Qt::AlignRight) return ParagraphAlignment::Right;
    if (alignment & Qt::AlignJustify) return ParagraphAlignment::Justify;
    return ParagraphAlignment::Left;
}

QTextBlockFormat BlockFormat(const ParagraphFormat& paragraph) {
    QTextBlockFormat format;
    format.setAlignment(AlignmentOf(paragraph.alignment));
    format.setLeftMargin(Pixels(paragraph.leftIndent));
    format.setTextIndent(Pixels(paragraph.firstLineIndent));
    format.setRightMargin(Pixels(paragraph.rightIndent));
    QList<QTextOption::Tab> tabs;
    for (int stop : paragraph.tabStops) tabs.append(QTextOption::Tab(Pixels(stop), QTextOption::LeftTab));
    format.setTabPositions(tabs);
    return format;
}

ParagraphFormat ParagraphFormatOf(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    ParagraphFormat paragraph;
    paragraph.alignment = ParagraphAlignmentOf(format.alignment());
    paragraph.firstLineIndent = Twips(format.textIndent());
    paragraph.leftIndent = Twips(format.leftMargin());
    paragraph.rightIndent = Twips(format.rightMargin());
    paragraph.bullet = block.textList() != nullptr;
    for (const QTextOption::Tab& tab : format.tabPositions()) paragraph.tabStops.push_back(Twips(tab.position));
    return paragraph;
}

// The list of bulleted paragraphs. The list's own indent only makes room for the bullet
// where the paragraph leaves none; the paragraph's indents stay what the text says.
QTextListFormat BulletFormat(const QTextBlockFormat& paragraph) {
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDisc);
    // The first line starts at left margin plus text indent. With 48 and -24 pixels that is 24,
    // just the bullet's room, so the list adds no indent; with 0 and 0 it adds one level.
    format.setIndent(paragraph.leftMargin() + paragraph.textIndent() >= kBulletRoom ? 0 : 1);
    return format;
}

// Joins neighbouring runs of equal attributes, since the document may split its text into more
// fragments than the model needs. A fragment that held only an image is empty by now and is
// dropped.
void AddRun(std::vector<TextRun>& runs, TextRun run) {
    if (run.text.empty()) return;
    if (!runs.empty() && runs.back().attributes == run.attributes)
        runs.back().text += run.text;
    else
        runs.push_back(std::move(run));
}

// Plain text: one paragraph per line, whatever the line ends are.
void SetPlainContent(QTextDocument& document, std::string_view text) {
    QString lines = LinesToQ(text);
    lines.replace(u'\r', u'\n');
    document.setPlainText(lines);
}

void SetStoredText(QTextDocument& document, std::string_view text) {
    if (IsRichText(text))
        SetDocumentContent(document, ReadRtf(text));
    else
        SetPlainContent(document, text);
}

}  // namespace

void SetDocumentContent(QTextDocument& document, const RichTextDocument& content) {
    document.clear();
    // One list indent level has to be as wide as a bullet's room, because BulletFormat asks for
    // whole levels.
    document.setIndentWidth(kBulletRoom);
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    for (size_t n = 0; n < content.paragraphs.size(); ++n) {
        const Paragraph& paragraph = content.paragraphs[n];
        const QTextBlockFormat format = BlockFormat(paragraph.format);
        // A cleared document still holds one empty block, which the first paragraph takes over;
        // inserting a block here would leave a blank line on top.
        if (n == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format, QTextCharFormat());
        for (const TextRun& run : paragraph.runs) cursor.insertText(TextToQ(run.text), CharFormat(run.attributes));
        // Neighbouring bulleted paragraphs share one list.
        if (!paragraph.format.bullet)
            list = nullptr;
        else if (list != nullptr)
            list->add(cursor.block());
        else
            list = cursor.createList(BulletFormat(format));
    }
}

// A block becomes one paragraph, and an empty block a paragraph without runs, so blank lines are
// kept.
RichTextDocument DocumentContent(const QTextDocument& document) {
    RichTextDocument content;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph& paragraph = content.paragraphs.emplace_back();
        paragraph.format = ParagraphFormatOf(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                AddRun(paragraph.runs, {TextFromQ(fragment.text()), Attributes(fragment.charFormat(), defaultFont)});
        }
    }
    return content;
}

void LoadRichText(QTextEdit* control, std::string_view text) {
    QTextDocument& document = *control->document();
    SetStoredText(document, text);
    // Filling the document counts as editing, so this comes after it; otherwise undo could take
    // the loaded text away and an untouched note would show as modified.
    document.clearUndoRedoStacks();
    document.setModified(false);
    control->moveCursor(QTextCursor::Start);
}

TextBlock SaveRichText(const QTextEdit* control) {
    const QTextDocument& document = *control->document();
    // A document counts as empty only while it has a single block without text, so a note of blank
    // lines is still written.
    if (document.isEmpty()) return {};
    return TextBlock(WriteRtf(DocumentContent(document)));
}

// The text is first laid out in a document of its own, because SetStoredText replaces whatever its
// target holds. The edit block makes the insertion a single undo step.
void AppendRichText(QTextEdit* control, std::string_view text) {
    QTextDocument added;
    SetStoredText(added, text);
    QTextDocument& document = *control->document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // The new block starts with plain formats, so the added text does not inherit indents or a
    // bullet from the last paragraph. An empty control needs no separating block.
    if (!document.isEmpty()) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertFragment(QTextDocumentFragment(&added));
    cursor.endEditBlock();
}

void SetBullets(QTextCursor& cursor, bool on) {
    QTextDocument& document = *cursor.document();
    document.setIndentWidth(kBulletRoom);
    cursor.beginEditBlock();
    if (on) {
        // Whether the list needs an indent is judged by the paragraph that holds the cursor's
        // position.
        cursor.createList(BulletFormat(cursor.blockFormat()));
    } else {
        const QTextBlock last = document.findBlock(cursor.selectionEnd());
        // Without a selection, start and end are the same position, so the loop handles just the
        // cursor's paragraph.
        for (QTextBlock block = document.findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
            if (QTextList* list = block.textList()) {
                list->remove(block);
                // Leaving a list hands the list's indent to the paragraph; bullets are gone, so is the room.
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                QTextCursor(block).setBlockFormat(format);
            }
            // Tested after the work, so that the last selected paragraph loses its bullet too.
            if (block == last) break;
        }
    }
    cursor.endEditBlock();
}

}  // namespace kinreed
