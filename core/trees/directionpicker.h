#pragma once
// The 47 x 47 direction picker of the tree window and the tree settings: an arrow
// picture whose four arms choose where the older generations go.
#include <cstdint>

namespace kinreed {

constexpr int kDirectionPickerSize = 47;

// The direction whose arm holds the point (right and bottom edges excluded); outside
// every arm the direction stays `current`.
int32_t DirectionAt(int x, int y, int32_t current);

}  // namespace kinreed
