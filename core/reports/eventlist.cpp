/*
 * Keeps one shared event list and turns such a list into a print job, clearing the job's old
 * items, index, start person and lines so that nothing of an earlier report is printed; null
 * events are left out.
 */
#include "reports/eventlist.h"

#include "check/listitem.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {
constexpr int32_t kPrintedListKind = 93;
}

EventListInput& EventList() {
    static EventListInput input;
    return input;
}

void PrepareEventListJob(const EventListInput& input, tlistparm& job) {
    job.Kind = kPrintedListKind;
    job.Scope = 0;
    job.SetCaption(input.caption);
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
    job.Items.clear();
    job.IndexItems.clear();
    job.StartPerson = nullptr;
    job.Lines.clear();
    for (const tdlistitem* event : input.events)
        if (event) job.Lines.push_back(event->Text());
}

}  // namespace kinreed
