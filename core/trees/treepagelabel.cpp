/*
 * Works out the page a connector continues on, then encodes the place along the seam as two
 * letters in base 25.
 */
#include "trees/treepagelabel.h"

#include <algorithm>

namespace kinreed {

std::string PageLabel(const ttre2parm& parm, int x, int y, SeamSide side) {
    const int pageWidth = std::max(1, parm.PageWidth);
    const int pageHeight = std::max(1, parm.PageHeight);
    // Pages count from 1 along each row: with 4 across, column 2 of row 1 is 4 + 2 + 1 = 7, and
    // the page below it is 11.
    int page = (y / pageHeight) * parm.PagesAcross + x / pageWidth + 1;
    switch (side) {
        case SeamSide::Above: page -= parm.PagesAcross; break;
        case SeamSide::Right: page += 1; break;
        case SeamSide::Below: page += parm.PagesAcross; break;
        case SeamSide::Left: page -= 1; break;
        case SeamSide::Here: break;
    }
    // Letters count steps of a 625th of the page along the seam; small pages still get a step.
    const int step = std::max(1, std::max(pageWidth, pageHeight) / 625);
    const bool verticalSeam = side == SeamSide::Right || side == SeamSide::Left;
    // With step 2, an offset of 125 is 62 steps; 62 / 25 = 2 and 62 % 25 = 12 give "CM".
    const int along = std::max(0, (verticalSeam ? y % pageHeight : x % pageWidth) / step);
    std::string label = std::to_string(page + parm.PageOffset) + "-";
    label += static_cast<char>('A' + along / 25);
    label += static_cast<char>('A' + along % 25);
    label += ' ';
    return label;
}

}  // namespace kinreed
