#pragma once
// The pictures of the rich-text tool bar's buttons, drawn so that they scale cleanly.
#include <QIcon>

namespace kinreed {

enum class RichTextGlyph {
    Open,
    Undo,
    Cut,
    Copy,
    Paste,
    Bold,
    Italic,
    Underline,
    AlignLeft,
    AlignCentre,
    AlignRight,
    Bullets,
};

QIcon RichTextIcon(RichTextGlyph glyph);

}  // namespace kinreed
