/*
 * Draws the rows of a timeline held in one shared static slot, which is read anew for the count,
 * the year line and each row, so it must stay filled while the report runs. The layout built below
 * the header is what the rows are drawn through, so that step has to come before them.
 */
#include "reports/timelinereport.h"

namespace kinreed {

std::optional<Timeline>& TimelineToPrint() {
    static std::optional<Timeline> timeline;
    return timeline;
}

int32_t ttimeline::Count() const {
    const std::optional<Timeline>& timeline = TimelineToPrint();
    return timeline ? static_cast<int32_t>(timeline->rows.size()) : 0;
}

void ttimeline::BelowHeader() {
    const std::optional<Timeline>& timeline = TimelineToPrint();
    if (!timeline) return;
    UseNormal();
    if (!widestName_) widestName_ = TimelineLayout::WidestName(Output(), *timeline);
    layout_.emplace(Output(), *timeline, *widestName_, LeftEdge(), LeftEdge(), RightEdge());
    if (!RoomFor(1)) return;
    NewLine();
    layout_->DrawYearHeader(Output(), CurrentLine().top);
}

titemreport::ItemEnd ttimeline::PrintItem(int32_t index) {
    if (!HasRoomFor(1)) return ItemEnd::NoRoom;
    if (!NewLine()) return ItemEnd::Stopped;
    UseNormal();
    // Item numbers start at 1, so item 1 is rows[0].
    layout_->DrawRow(Output(), TimelineToPrint()->rows[static_cast<size_t>(index - 1)], CurrentLine().top, TimelineLook{});
    return ItemEnd::Printed;
}

}  // namespace kinreed
