/*
 * Picks a row of three codes by direction and then one code of that row by kind, so direction 3
 * gives 9, 3 or 21; an unlisted direction or kind gives 0.
 */
#include "trees/sidecode.h"

namespace kinreed {

uint16_t SideCodeFor(int32_t direction, int32_t kind) {
    // Columns: ancestor, descendant, hourglass root.
    struct Codes {
        uint16_t ancestor, descendant, hourglass;
    };
    Codes codes{};
    switch (direction) {
        case 3: codes = {9, 3, 21}; break;
        case 6: codes = {12, 6, 22}; break;
        case 9: codes = {3, 9, 20}; break;
        case 12: codes = {6, 12, 23}; break;
        default: return 0;
    }
    switch (kind) {
        case 1: return codes.ancestor;
        case 2: case 9: case 22: return codes.descendant;
        case 3: return codes.hourglass;
        default: return 0;
    }
}

}  // namespace kinreed
