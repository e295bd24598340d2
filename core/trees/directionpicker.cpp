/*
 * Tests a point against four rectangles that do not overlap: (20, 5) gives 12, while (20, 20) in
 * the middle keeps the current direction.
 */
#include "trees/directionpicker.h"

namespace kinreed {

namespace {

struct Arm {
    int left, top, right, bottom;
    int32_t direction;
};

constexpr Arm kArms[] = {
    {14, 0, 33, 14, 12},
    {32, 14, 46, 33, 3},
    {14, 33, 33, 46, 6},
    {0, 14, 14, 33, 9},
};

}  // namespace

int32_t DirectionAt(int x, int y, int32_t current) {
    for (const Arm& arm : kArms)
        if (arm.left <= x && x < arm.right && arm.top <= y && y < arm.bottom) return arm.direction;
    return current;
}

}  // namespace kinreed
