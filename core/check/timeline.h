#pragma once
// The life lines: one row per person with its birth and death years on a common year
// scale, as the timeline window shows them and the timeline report prints them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/statistics.h"

namespace kinreed {

class Database;
class tperson;

struct TimelineRow {
    int32_t person = 0;  // record number
    std::string name;    // full name
    int32_t birth = 0;   // year, 0 unknown
    int32_t death = 0;
    int32_t generation = 0;
};

// The stretch of years a row's bar covers and which of its ends carry a stroke: a life of
// unknown end or start is drawn 20 years long from the year that is known.
struct TimelineBar {
    int32_t from = 0;
    int32_t to = 0;
    bool strokeFrom = false;
    bool strokeTo = false;
    bool operator==(const TimelineBar&) const = default;
};

struct Timeline {
    std::string title;
    std::vector<TimelineRow> rows;
    int32_t firstYear = 0;
    int32_t span = 0;  // last year - first year, a multiple of 50
    int32_t step = 0;  // span / 10: the years between two ticks
    bool allPersons = true;

    int32_t LastYear() const { return firstYear + span; }
    // The bar of a row; nothing without a known year.
    static std::optional<TimelineBar> BarOf(const TimelineRow& row);
    // Ancestors and descendants alternate their bar colour by generation.
    bool OtherColour(const TimelineRow& row) const { return !allPersons && row.generation % 2 == 0; }
};

// The rows of the persons, ordered by last name (all persons) or by generation (a relation
// walk, whose marks say the generation), and the year range: from the earliest year,
// rounded down to 50, to the latest, rounded up to 50, reaching 20 years past a birth and
// before a death. Nothing when no person has a known year.
std::optional<Timeline> BuildTimeline(const Database& db, const std::vector<int32_t>& persons, PersonChoice choice,
                                      const tperson* start);

}  // namespace kinreed
