#pragma once
// Where the family navigator puts its symbols and lines around one person:
// parents on top, the person among its siblings, below it one row per marriage
// with the spouse and that marriage's children.
#include <cstdint>
#include <vector>

namespace kinreed {

class Database;

enum class NavigatorSymbol { Focus, Man, Woman, Spouse, Missing };

// Every symbol has this size; lines meet symbols at their centres.
inline constexpr int kNavigatorSymbolWidth = 20;
inline constexpr int kNavigatorSymbolHeight = 14;

struct NavigatorSymbolPlace {
    NavigatorSymbol symbol;
    int32_t person;  // 0 for a missing person
    int x;           // top left corner
    int y;
    bool operator==(const NavigatorSymbolPlace&) const = default;
};

struct NavigatorLine {
    int x1, y1, x2, y2;
    bool operator==(const NavigatorLine&) const = default;
};

struct NavigatorLayout {
    std::vector<NavigatorSymbolPlace> symbols;
    std::vector<NavigatorLine> lines;
    int focusX = 25;
    int lastSiblingX = 25;
    int widest = 0;       // x of the last child of the widest marriage
    int marriages = 0;
    int scrollRange = 100;
    // Height of the symbol area above the status panel.
    int AreaHeight() const { return 70 + 30 * marriages + 10; }
};

// The layout around `person`; empty when the person is not in the database.
NavigatorLayout LayOutNavigator(const Database& db, int32_t person);

}  // namespace kinreed
