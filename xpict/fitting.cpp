/*
 * Computes the largest centred rectangle with a picture's proportions inside a box.
 */
#include "fitting.h"

#include <algorithm>
#include <cstdint>

namespace xpict {

QRect FitIntoBox(const QSize& picture, const QRect& box) {
    if (picture.isEmpty() || box.isEmpty())
        return {};
    // The products below could overflow 32 bits.
    const int64_t pw = picture.width(), ph = picture.height();
    const int64_t bw = box.width(), bh = box.height();
    int64_t width = bw, height = bh;
    // Compare pw/ph with bw/bh without division: the narrower proportion fills the height.
    if (pw * bh < bw * ph)
        width = std::max<int64_t>(1, (pw * bh + ph / 2) / ph);
    else
        height = std::max<int64_t>(1, (ph * bw + pw / 2) / pw);
    // A 400 x 300 picture in a 200 x 100 box: 40000 < 60000, so the height stays 100, the width
    // becomes 133 and the left margin 33.
    return QRect(box.left() + static_cast<int>((bw - width) / 2), box.top() + static_cast<int>((bh - height) / 2),
                 static_cast<int>(width), static_cast<int>(height));
}

}  // namespace xpict
