#pragma once
// How the designer shows a form: the page with its header and footer bands, the repeat
// groups, the grid and every object in the colour of its kind; and the look of an object
// being dragged.
#include "app/canvas.h"

namespace kinreed {

class FormDesigner;
class tmotherobject;

// The page on the screen canvas; `printer` measures texts that have no size of their own.
void PaintFormPage(Canvas& screen, Canvas& printer, const FormDesigner& designer, int width, int height);
// The dragged object filling `rect` (its panel).
void PaintDragLook(Canvas& screen, const tmotherobject& object, const CanvasRect& rect, double dragFontScale);

// The colour the designer gives a marker's cell and a dragged marker.
Rgb MarkerColour(const tmotherobject& object, bool dragging);

}  // namespace kinreed
