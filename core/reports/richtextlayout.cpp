/*
 * Breaks rich text into lines inside a rectangle, draws them from a given character on, and tells
 * the caller where to continue. Place finds the paragraph that holds the start and passes it and
 * the following ones to a single Placer. The Placer splits the runs into pieces, builds a line
 * from them, checks its height against the area and draws it before building the next. All
 * measuring goes through the canvas and changes its font, so Place puts the caller's font back at
 * the end.
 */
#include "reports/richtextlayout.h"

#include <algorithm>
#include <cmath>

#include "app/profile.h"
#include "reports/twips.h"

namespace kinreed {

namespace {

constexpr int kDefaultTabTwips = 720;
constexpr int kHalfPointsPerInch = 144;
constexpr std::string_view kBullet = "\x95 ";

enum class PieceKind { Text, Tab, LineBreak };

// A stretch of one run inside which no line is broken: non-blanks with the blanks that
// follow them; or a tab; or a line break. Offsets are in the run's text.
struct Piece {
    size_t run = 0;
    size_t begin = 0;
    size_t end = 0;
    PieceKind kind = PieceKind::Text;
};

struct PlacedPiece {
    Piece piece;
    int x = 0;
};

struct Line {
    std::vector<PlacedPiece> pieces;
    int right = 0;
    int end = 0;  // after the last piece
    int height = 0;
    bool hasBullet = false;
    int bulletX = 0;
    bool lastOfParagraph = false;
    bool Empty() const { return pieces.empty(); }
};

// Only the plain space counts: other characters, apart from tabs and line breaks, hold a word
// together.
bool IsBlank(char c) { return c == ' '; }

std::vector<Piece> SplitIntoPieces(const Paragraph& paragraph, size_t from) {
    std::vector<Piece> pieces;
    size_t runStart = 0;
    for (size_t run = 0; run < paragraph.runs.size(); ++run) {
        const std::string& text = paragraph.runs[run].text;
        // `from` counts from the start of the paragraph. With runs "ab " and "cd" and a `from` of
        // 4, the first run is passed over and the second begins at its "d".
        size_t at = from > runStart ? std::min(from - runStart, text.size()) : 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '\t' || c == kLineBreak) {
                pieces.push_back({run, at, at + 1, c == '\t' ? PieceKind::Tab : PieceKind::LineBreak});
                ++at;
                continue;
            }
            // "one  two" gives the pieces "one  " and "two". One of the two loops moves at least
            // once, so a piece is not empty; a run that begins with blanks gives a piece of blanks
            // alone.
            size_t end = at;
            while (end < text.size() && !IsBlank(text[end]) && text[end] != '\t' && text[end] != kLineBreak) ++end;
            while (end < text.size() && IsBlank(text[end])) ++end;
            pieces.push_back({run, at, end, PieceKind::Text});
            at = end;
        }
        runStart += text.size();
    }
    return pieces;
}

// Red goes into the highest of the three bytes: red 255, green 128, blue 0 gives 0xFF8000.
Rgb ToRgb(const RgbColour& colour) { return Rgb(colour.red) << 16 | Rgb(colour.green) << 8 | colour.blue; }

}  // namespace

// One call of Place: the lines of the text from a starting character, drawn top down.
class RichTextLayout::Placer {
public:
    Placer(const RichTextLayout& layout, Canvas& canvas, const CanvasRect& area, bool atLeastOneLine)
        : layout_(layout), canvas_(canvas), area_(area), atLeastOneLine_(atLeastOneLine), y_(area.top) {}

    // False when a line of the paragraph did not fit; Next() then says where it starts.
    bool PlaceParagraph(size_t index, size_t from) {
        const Paragraph& paragraph = layout_.document_.paragraphs[index];
        // FontOf, TextOf and ParagraphOffset read paragraph_ and runStarts_, so both must be set
        // before any line is built.
        paragraph_ = &paragraph;
        runStarts_.clear();
        size_t offset = 0;
        for (const TextRun& run : paragraph.runs) {
            runStarts_.push_back(offset);
            offset += run.text.size();
        }
        std::vector<Piece> pieces = SplitIntoPieces(paragraph, from);
        size_t next = 0;
        // A paragraph continued from an earlier call gets neither its first-line indent nor its
        // bullet again.
        bool firstLine = from == 0;
        // Runs at least once, so that an empty paragraph still takes up a line.
        do {
            // Taken before BuildLine, which moves `next` on and may cut the front off a piece; a
            // line that does not fit must be built again from here.
            const size_t startOffset = next < pieces.size() ? ParagraphOffset(pieces[next]) : from;
            Line line = BuildLine(pieces, next, firstLine);
            line.lastOfParagraph = next >= pieces.size();
            if (!Fits(line)) {
                // Turns the offset in the paragraph into one in the whole text, the form in which
                // Place takes its start.
                next_ = layout_.paragraphStarts_[index] + static_cast<int32_t>(startOffset);
                return false;
            }
            Draw(line);
            firstLine = false;
        } while (next < pieces.size());
        return true;
    }

    int32_t Next() const { return next_; }
    int Bottom() const { return y_; }

private:
    size_t ParagraphOffset(const Piece& piece) const { return runStarts_[piece.run] + piece.begin; }

    int TwipsToDevice(int twips) const {
        // At 96 pixels per inch the default tab of 720 twips becomes 48 pixels.
        return static_cast<int>(std::lround(static_cast<double>(twips) * canvas_.PixelsPerInch() / kTwipsPerInch));
    }

    CanvasFontSpec FontOf(size_t run) const {
        const CharacterAttributes& attributes = paragraph_->runs[run].attributes;
        // The face and colour of the base font remain where the run names none; size and style are
        // always the run's.
        CanvasFontSpec font = layout_.base_;
        if (!attributes.fontName.empty()) font.face = attributes.fontName;
        // 24 half-points at 96 pixels per inch give a height of -16.
        font.height = -static_cast<int>(
            std::lround(static_cast<double>(attributes.sizeHalfPoints) * canvas_.PixelsPerInch() / kHalfPointsPerInch));
        font.style = static_cast<uint8_t>((attributes.bold ? kFontBold : 0) | (attributes.italic ? kFontItalic : 0) |
                                          (attributes.underline ? kFontUnderline : 0));
        if (attributes.colour) font.colour = ToRgb(*attributes.colour);
        return font;
    }

    // A bullet is drawn in the font its paragraph starts with.
    CanvasFontSpec BulletFont() const { return paragraph_->runs.empty() ? layout_.base_ : FontOf(0); }

    void Select(const CanvasFontSpec& font) {
        // Called for every piece measured or drawn, so a font that is already selected is not set
        // again.
        if (!(canvas_.Font() == font)) canvas_.SetFont(font);
    }

    std::string_view TextOf(const Piece& piece) const {
        return std::string_view(paragraph_->runs[piece.run].text).substr(piece.begin, piece.end - piece.begin);
    }

    int Width(const Piece& piece, size_t length) {
        // The width depends on the selected font, and this run's font stays selected afterwards.
        Select(FontOf(piece.run));
        return canvas_.TextWidth(TextOf(piece).substr(0, length));
    }
    int Width(const Piece& piece) { return Width(piece, piece.end - piece.begin); }
    // Without the blanks at its end.
    int VisibleWidth(const Piece& piece, size_t length) {
        std::string_view text = TextOf(piece).substr(0, length);
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
        return Width(piece, text.size());
    }
    int VisibleWidth(const Piece& piece) { return VisibleWidth(piece, piece.end - piece.begin); }
    bool EndsInBlank(const Piece& piece) const {
        return piece.kind == PieceKind::Text && IsBlank(paragraph_->runs[piece.run].text[piece.end - 1]);
    }

    int NextTabStop(int x) const {
        const int along = x - area_.left;
        // Takes the first stop beyond x in list order, so the stops have to be ascending. A tab
        // that stands exactly on a stop goes on to the next one.
        for (int stop : paragraph_->format.tabStops)
            if (TwipsToDevice(stop) > along) return area_.left + TwipsToDevice(stop);
        // Past the paragraph's own stops the default ones count: with a step of 48, a tab 100 from
        // the left goes to 144. The lower limit of 1 prevents a division by zero when the step
        // rounds down to nothing.
        const int step = std::max(1, TwipsToDevice(kDefaultTabTwips));
        return area_.left + (along / step + 1) * step;
    }

    // The pieces of a word: text pieces up to one that ends in a blank.
    size_t WordEnd(const std::vector<Piece>& pieces, size_t from) const {
        // A word can cross runs: a bold "wo" followed by a plain "rd " is two pieces but one word,
        // and no line may break between them. When the piece at `from` is text, the result is at
        // least one further, which BuildLine relies on.
        size_t end = from;
        while (end < pieces.size() && pieces[end].kind == PieceKind::Text) {
            if (EndsInBlank(pieces[end++])) break;
        }
        return end;
    }

    Line BuildLine(std::vector<Piece>& pieces, size_t& next, bool firstLine) {
        // Takes pieces from `next` on until the line is full, a line break ends it or none are
        // left, and leaves `next` at the first piece of the following line.
        const ParagraphFormat& format = paragraph_->format;
        Line line;
        const int indent = TwipsToDevice(format.leftIndent);
        line.right = area_.right - TwipsToDevice(format.rightIndent);
        int x = area_.left + indent + (firstLine ? TwipsToDevice(format.firstLineIndent) : 0);
        if (firstLine && format.bullet) {
            line.hasBullet = true;
            line.bulletX = x;
            Select(BulletFont());
            x += canvas_.TextWidth(kBullet);
            // Brings the text in line with the paragraph's later lines: with a left indent of 40,
            // a first-line indent of -20 and a bullet 12 wide, the bullet stands at 20 and the
            // text at 40 instead of 32.
            if (format.firstLineIndent < 0) x = std::max(x, area_.left + indent);  // a hanging bullet
        }
        while (next < pieces.size()) {
            const Piece& piece = pieces[next];
            if (piece.kind == PieceKind::LineBreak) {
                // Kept in the line although it draws nothing: it gives an otherwise empty line its
                // height and tells JustifyingGaps not to stretch the line.
                line.pieces.push_back({piece, x});
                ++next;
                break;
            }
            if (piece.kind == PieceKind::Tab) {
                const int stop = NextTabStop(x);
                // A tab whose stop lies past the right edge moves to the next line. An empty line
                // takes it all the same, or `next` would stay where it is for ever.
                if (stop > line.right && !line.Empty()) break;
                line.pieces.push_back({piece, x});
                x = stop;
                ++next;
                continue;
            }
            const size_t wordEnd = WordEnd(pieces, next);
            int width = 0;
            for (size_t k = next; k < wordEnd; ++k) width += Width(pieces[k]);
            // Blanks at the end of a word may hang over the right edge: a word 98 wide with a
            // blank of 5 behind it still fits into 100.
            const int visible = width - Width(pieces[wordEnd - 1]) + VisibleWidth(pieces[wordEnd - 1]);
            if (x + visible <= line.right) {
                for (; next < wordEnd; ++next) {
                    line.pieces.push_back({pieces[next], x});
                    x += Width(pieces[next]);
                }
                continue;
            }
            // A word that does not fit behind other pieces waits for the next line; it is split
            // only when it has a line to itself.
            if (line.Empty()) x = PlaceWordPart(pieces, next, line, x);
            break;
        }
        line.end = x;
        line.height = LineHeight(line);
        return line;
    }

    // A word wider than the line starts it with as many characters as fit, at least one.
    int PlaceWordPart(std::vector<Piece>& pieces, size_t& next, Line& line, int x) {
        while (next < pieces.size()) {
            Piece& piece = pieces[next];
            // Pieces of the word that fit whole are taken first, and the first one that does not
            // is cut below.
            if (x + VisibleWidth(piece) <= line.right) {
                line.pieces.push_back({piece, x});
                x += Width(piece);
                ++next;
                continue;
            }
            size_t fitting = 0;
            // Stops one character short of the whole piece, which was just found too wide. With 35
            // left and letters 10 wide, 3 of them fit.
            while (fitting + 1 < piece.end - piece.begin && x + VisibleWidth(piece, fitting + 1) <= line.right)
                ++fitting;
            // Without this an area narrower than one character would never use up the text, and
            // the loop over the lines would not end.
            if (fitting == 0 && line.Empty()) fitting = 1;
            if (fitting > 0) {
                Piece head = piece;
                head.end = head.begin + fitting;
                line.pieces.push_back({head, x});
                x += Width(head);
                // Shortens the piece in the caller's list, so the next line begins with what is
                // left of it.
                piece.begin = head.end;
            }
            break;
        }
        return x;
    }

    int LineHeight(const Line& line) {
        int height = 0;
        auto take = [&](const CanvasFontSpec& font) {
            Select(font);
            // Measured on a fixed sample, so the height follows from the fonts in the line and not
            // from its letters.
            height = std::max(height, canvas_.TextHeight("Ag"));
        };
        if (line.hasBullet) take(BulletFont());
        for (const PlacedPiece& placed : line.pieces) take(FontOf(placed.piece.run));
        // No bullet and no pieces, as in an empty paragraph: the base font gives the height.
        if (height == 0) take(layout_.base_);
        return height;
    }

    bool Fits(const Line& line) const {
        // Holds for the first line of the whole call, not of each paragraph. It lets a caller who
        // continues from page to page get ahead even when the area is lower than one line.
        if (atLeastOneLine_ && !placedAny_) return true;
        return y_ + line.height <= area_.bottom;
    }

    // Where the line's text ends when its blanks at the end are not counted.
    int VisibleEnd(const Line& line) {
        for (auto it = line.pieces.rbegin(); it != line.pieces.rend(); ++it) {
            if (it->piece.kind == PieceKind::LineBreak) continue;
            // A tab at the end counts with its full width, up to the stop it reached.
            if (it->piece.kind == PieceKind::Tab) return line.end;
            return it->x + VisibleWidth(it->piece);
        }
        return line.end;
    }

    void Draw(const Line& line) {
        // A forced character or tab can run past the right edge; the spare width is then 0, so the
        // line is not shifted to the left.
        const int spare = std::max(0, line.right - VisibleEnd(line));
        int shift = 0;
        switch (paragraph_->format.alignment) {
            case ParagraphAlignment::Centre: shift = spare / 2; break;
            case ParagraphAlignment::Right: shift = spare; break;
            case ParagraphAlignment::Left:
            case ParagraphAlignment::Justify: break;
        }
        const std::vector<int> gaps = JustifyingGaps(line, spare);
        // The bullet shifts along with its line. The blank that BuildLine measured behind it is
        // not drawn.
        if (line.hasBullet) DrawText(BulletFont(), line, line.bulletX + shift, "\x95");
        int spread = 0;
        for (size_t k = 0; k < line.pieces.size(); ++k) {
            const Piece& piece = line.pieces[k].piece;
            if (piece.kind == PieceKind::Text) {
                std::string_view text = TextOf(piece);
                // Blanks at the end of the line are not drawn, which also keeps an underline from
                // running on below them.
                if (k + 1 == line.pieces.size())
                    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
                DrawText(FontOf(piece.run), line, line.pieces[k].x + shift + spread, text);
            }
            // Added after the piece is drawn, so a gap widens the blanks behind its own piece and
            // moves just the pieces to its right.
            spread += gaps[k];
        }
        y_ += line.height;
        placedAny_ = true;
    }

    // Justified lines share the spare width among the blanks after their last tab; the last
    // line of a paragraph and a line ended by a line break stay as they are.
    std::vector<int> JustifyingGaps(const Line& line, int spare) const {
        std::vector<int> gaps(line.pieces.size(), 0);
        if (paragraph_->format.alignment != ParagraphAlignment::Justify || line.lastOfParagraph || line.Empty() ||
            line.pieces.back().piece.kind == PieceKind::LineBreak)
            return gaps;
        // Widening a blank in front of a tab would push the text off the stop the tab reached.
        size_t first = 0;
        for (size_t k = 0; k < line.pieces.size(); ++k)
            if (line.pieces[k].piece.kind == PieceKind::Tab) first = k + 1;
        std::vector<size_t> blanks;
        // Leaves out the last piece, whose blanks are at the end of the line and already counted
        // in the spare width.
        for (size_t k = first; k + 1 < line.pieces.size(); ++k)
            if (EndsInBlank(line.pieces[k].piece)) blanks.push_back(k);
        // The remainder goes to the first blanks one unit each: 10 over 4 blanks gives 3, 3, 2, 2.
        // Without blanks the loop does not run, so nothing is divided by zero.
        for (size_t n = 0; n < blanks.size(); ++n)
            gaps[blanks[n]] = spare / static_cast<int>(blanks.size()) + (n < static_cast<size_t>(spare) % blanks.size() ? 1 : 0);
        return gaps;
    }

    // Pieces of different sizes share the line's bottom.
    void DrawText(const CanvasFontSpec& font, const Line& line, int x, std::string_view text) {
        Select(font);
        canvas_.TextOut(x, y_ + line.height - canvas_.TextHeight("Ag"), text);
    }

    const RichTextLayout& layout_;
    Canvas& canvas_;
    CanvasRect area_;
    bool atLeastOneLine_;
    int y_;
    bool placedAny_ = false;
    int32_t next_ = 0;
    const Paragraph* paragraph_ = nullptr;
    std::vector<size_t> runStarts_;
};

RichTextLayout::RichTextLayout(const RichTextDocument& document, const CanvasFontSpec& base)
    : document_(document), base_(base) {
    // Each paragraph counts one more than its characters: paragraphs of 5 and 3 start at 0 and 6,
    // and the closing entry is 10.
    int32_t start = 0;
    for (const Paragraph& paragraph : document.paragraphs) {
        paragraphStarts_.push_back(start);
        for (const TextRun& run : paragraph.runs) start += static_cast<int32_t>(run.text.size());
        ++start;  // the paragraph's end
    }
    paragraphStarts_.push_back(start);
}

RichTextPlacement RichTextLayout::Place(Canvas& canvas, const CanvasRect& area, int32_t start,
                                        bool atLeastOneLine) const {
    // Nothing is left to draw: no height is used, and the canvas is not touched.
    if (start >= Length()) return {Length(), area.top, true};
    const CanvasFontSpec canvasFont = canvas.Font();
    Placer placer(*this, canvas, area, atLeastOneLine);
    RichTextPlacement placement{Length(), 0, true};
    // Finds the first paragraph that starts after `start`; the one before it holds `start`. With
    // starts 0 and 6, a start of 7 leads to the second paragraph, one character in. The closing
    // entry is left out because no paragraph begins there, and a negative start counts as 0.
    const auto after = std::upper_bound(paragraphStarts_.begin(), paragraphStarts_.end() - 1, std::max(start, 0));
    for (size_t index = static_cast<size_t>(after - paragraphStarts_.begin()) - 1;
         index < document_.paragraphs.size(); ++index) {
        // Above 0 at most for the first paragraph placed; the later ones begin behind `start` and
        // are placed from their first character.
        const size_t from = static_cast<size_t>(std::max(start - paragraphStarts_[index], 0));
        if (!placer.PlaceParagraph(index, from)) {
            placement = {placer.Next(), 0, false};
            break;
        }
    }
    // The bottom of the last line drawn, whether the text was finished or not.
    placement.bottom = placer.Bottom();
    canvas.SetFont(canvasFont);
    return placement;
}

}  // namespace kinreed
