#pragma once
// Lays a note's rich text out on a canvas inside a rectangle, as far as it fits: words
// wrap per paragraph, runs keep their fonts, and paragraphs their indents, alignment and
// tab stops. A text longer than the rectangle is continued from the first character that
// was not placed, in another rectangle, on the next page. Paragraph spacing, pictures and
// tables are not laid out; runs of different sizes share the line's bottom, not a baseline.
#include <cstdint>
#include <vector>

#include "app/canvas.h"
#include "app/richtextmodel.h"

namespace kinreed {

struct RichTextPlacement {
    int32_t next = 0;       // the first character not placed
    int bottom = 0;         // below the last line placed; the rectangle's top when none was
    bool complete = false;  // the whole text is placed
};

class RichTextLayout {
public:
    // Runs that name no font take `base`'s face, runs without a colour its colour; an empty
    // paragraph is a line of `base`'s height. The document must outlive the layout.
    RichTextLayout(const RichTextDocument& document, const CanvasFontSpec& base);

    // Characters are counted over the paragraphs' texts, with one more for each paragraph end.
    int32_t Length() const { return paragraphStarts_.back(); }

    // Draws the text from character `start` on, line by line while the lines fit in `area`.
    // With `atLeastOneLine` the first line is drawn even when it is taller than the area,
    // so that a caller moving on page by page always gets on.
    RichTextPlacement Place(Canvas& canvas, const CanvasRect& area, int32_t start, bool atLeastOneLine) const;

private:
    class Placer;

    const RichTextDocument& document_;
    CanvasFontSpec base_;
    std::vector<int32_t> paragraphStarts_;  // one more than the paragraphs: the end of the text
};

}  // namespace kinreed
