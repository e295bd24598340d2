#pragma once
// The widths of a person grid's six header sections, kept in the program's settings
// per owner window (value "<owner>_headsecs": six 32-bit widths, 24 bytes).
#include <QString>
#include <array>

#include "entry/gridcolumns.h"

namespace kinreed {

using GridSectionWidths = std::array<int, kGridColumns>;

// The last section takes the rest of the grid's width; its stored width is kept but not used.
constexpr GridSectionWidths kDefaultGridSections = {38, 30, 30, 30, 80, 80};

// The stored widths, or the defaults when the owner has none yet.
GridSectionWidths LoadGridSections(const QString& ownerName);
void SaveGridSections(const QString& ownerName, const GridSectionWidths& widths);

}  // namespace kinreed
