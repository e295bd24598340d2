#pragma once
#include <QRect>
#include <QSize>

namespace xpict {

// Where a picture of the given size lands in a box: as large as the box allows
// without changing its proportions, centred. Empty when box or picture is empty.
QRect FitIntoBox(const QSize& picture, const QRect& box);

}  // namespace xpict
