#pragma once
// The tree parameter record: everything that describes the tree being shown or
// printed. A plain record, copied whole when the print window saves and restores it.
#include <array>
#include <cstdint>
#include <string>

namespace kinreed {

class tprofile;

// Option bytes the building reads; the rest are display switches read by layout and drawing.
enum TreeOption : int {
    kShowMarriages = 22,   // also keeps the marriage number on child nodes
    kBlankAncestors = 38,  // blank boxes for unknown ancestors
};

struct ttre2parm {
    static constexpr int kOptionCount = 41;

    uint8_t* Margins = nullptr;  // the profile's margin record used by tree print-outs
    int32_t OriginX = 0, OriginY = 0;
    int32_t OffsetX = 0, OffsetY = 0;
    int32_t PagesAcross = 0, PagesDown = 0;
    int32_t FanAngleUnits = 0;
    int32_t PageWidth = 0, PageHeight = 0;
    int32_t Kind = 0;
    int32_t Generations = 0;  // how far the tree grows from its root
    int32_t HourglassTop = 0;  // kind 3: highest generation reached before the descendants
    int32_t FanCentreX = 0, FanCentreY = 0;
    int32_t PrintScaling = 0;
    int32_t CurrentPage = 0;
    int32_t Direction = 3;  // clock position of the older generations: 3, 6, 9 or 12
    int32_t UsableWidth = 0, UsableHeight = 0;
    int32_t TopMargin = 0, BottomMargin = 0, LeftMargin = 0, RightMargin = 0;
    int32_t FanRings = 0;
    int32_t OutputMode = 0;  // 0 screen, 10 sheets, 20 poster, 30 descendant fan, 40 ancestor fan
    int32_t ScaleUnit = 1;
    int32_t HeadingHeight = 0;
    int32_t LayoutOffset = 0;
    int32_t PageOffset = 0;  // first page number - 1
    std::array<uint8_t, kOptionCount> Options{};
    std::array<double, 5> PrintFactors{};
    std::array<double, 3> ZoomFactors{};
    bool PageReferences = false;
    bool RingPass = false;
    uint8_t* BoxStyle = nullptr;  // 17 uint16 entries of the profile's screen or paper box style
    std::string Title;

    bool Option(int byte) const { return Options.at(static_cast<size_t>(byte)) != 0; }
};

// Takes the 41 option bytes of the profile's tree settings, as every tree start does.
void CopyTreeOptions(ttre2parm& parm, const tprofile& profile);

}  // namespace kinreed
