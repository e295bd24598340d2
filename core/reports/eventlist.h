#pragma once
// The list of dated events the anniversary calendar hands to the event list window,
// and the printed list (kind 93) made of it.
#include <string>
#include <vector>

namespace kinreed {

class tdlistitem;
struct tlistparm;

struct EventListInput {
    std::string caption;                   // the calendar's heading
    std::vector<const tdlistitem*> events; // owned by the calendar while the window is open
};

// What the calendar sets before it opens "Tlistdisp_f".
EventListInput& EventList();

// The printed list: each event's own text, every header flag on, the caption as title.
void PrepareEventListJob(const EventListInput& input, tlistparm& job);

}  // namespace kinreed
