#pragma once
// The person editor's pictures: the three states of the sex button, the plain and the
// marked place and source buttons, and the page images for a page with or without content.
#include <QIcon>

namespace kinreed {

enum class SexState;

QIcon SexGlyph(SexState sex);
// Marked: the place has a long text or pictures.
QIcon PlaceGlyph(bool marked);
// Marked: the row has a source.
QIcon SourceGlyph(bool marked);
// The page images 17 (content) and 18 (empty).
QIcon PageGlyph(bool content);

}  // namespace kinreed
