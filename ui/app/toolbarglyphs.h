#pragma once
// The pictures above the captions of the main window's toolbar buttons, drawn
// rather than shipped so that they scale cleanly.
#include <QIcon>

namespace kinreed {

// The glyph of the toolbar button with that Tag; an empty icon for other Tags.
QIcon ToolbarGlyph(int tag);

}  // namespace kinreed
