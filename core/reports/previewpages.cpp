/*
 * Keeps the recorded preview pages with a ready flag for each slot, the flag being what the
 * builder and the window share. BeginPage clears it and opens the recording, EndPage closes the
 * recording and sets it; pages outside the slots go to one spare recording that has no flag.
 */
#include "reports/previewpages.h"

#include <cassert>

namespace kinreed {

PreviewPages::PreviewPages(int32_t pageLimit, const PageFactory& newPage, PreviewHost& host)
    : pageLimit_(pageLimit), ready_(static_cast<size_t>(pageLimit) + 1), beyondLimit_(newPage()), host_(host) {
    for (int32_t slot = 0; slot <= pageLimit; ++slot) slots_.push_back(newPage());
}

Canvas& PreviewPages::BeginPage(int32_t page) {
    host_.RefreshPageStatus();
    // Cleared before Open, so that a slot being redrawn no longer counts as ready.
    if (page >= 0 && page <= pageLimit_) ready_[static_cast<size_t>(page)] = false;
    return PageOf(page).Open();
}

void PreviewPages::EndPage(int32_t page) {
    PageOf(page).Close();
    if (page < 0 || page > pageLimit_) return;
    // Only after Close, or an unfinished recording could be painted.
    ready_[static_cast<size_t>(page)] = true;
    if (page == 1) host_.RepaintFirstPage();
}

bool PreviewPages::MustStop(int32_t nextPage) { return host_.StopRequested() || nextPage > pageLimit_; }

bool PreviewPages::IsReady(int32_t slot) const {
    return slot >= 0 && slot <= pageLimit_ && ready_[static_cast<size_t>(slot)];
}

const RecordedPage& PreviewPages::Slot(int32_t slot) const {
    assert(IsReady(slot));
    return *slots_[static_cast<size_t>(slot)];
}

void PreviewPages::MarkAllWaiting() {
    for (int32_t slot = 1; slot <= pageLimit_; ++slot) ready_[static_cast<size_t>(slot)] = false;
}

RecordedPage& PreviewPages::PageOf(int32_t page) {
    if (page < 0 || page > pageLimit_) return *beyondLimit_;
    return *slots_[static_cast<size_t>(page)];
}

}  // namespace kinreed
