#pragma once
// The header of a form file: the person region's rows, the orientation, the title, the
// default font and whether persons follow each other on the page.
#include <cstdint>
#include <string>

#include "data/bytestream.h"
#include "designer/formfont.h"

namespace kinreed {

inline constexpr int kPortrait = 1, kLandscape = 2;

struct FormHeader {
    static constexpr int16_t kVersion = 20;
    static constexpr size_t kStoredSize = 153;
    static constexpr size_t kTitleBytes = 81;
    static constexpr size_t kReservedBytes = 8;

    int16_t Version = kVersion;
    int32_t FirstRegionRow = 1;  // the start marker's row + 1
    int32_t RowsBelowStop = 1;   // rows per page - stop row - 1
    int32_t StopRow = 0;         // as it was when saved
    int32_t Orientation = kPortrait;
    std::string Title = "?";
    FormFont DefaultFont;
    bool Continuous = false;     // persons follow each other; else one person a page

    bool operator==(const FormHeader&) const = default;

    // The stop marker's row on a page of `rowsPerPage` rows.
    int32_t StopRowFor(int rowsPerPage) const { return rowsPerPage - RowsBelowStop - 1; }

    void SaveTo(ByteWriter& out) const;
    // Reads the header of version `version`; files before version 20 have shorter fonts.
    void LoadFrom(ByteReader& in, int version);
};

}  // namespace kinreed
