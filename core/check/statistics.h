#pragma once
// The statistics: persons or families counted into classes (children per family, ages at
// events, months of birth and death, length of marriages), as the figures a chart shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tperson;

enum StatisticKind : int {
    kChildrenPerFamily = 1,
    kAgeAtDeathStatistic = 2,
    kAgeAtFirstMarriageStatistic = 3,
    kAgeAtFirstChildStatistic = 4,
    kAgeAtLastChildStatistic = 5,
    kBirthMonthStatistic = 6,
    kDeathMonthStatistic = 7,
    kLifeLinesStatistic = 8,
    kMarriageLengthStatistic = 9,
};

// The kinds counted into classes, in the order of the setup window.
inline constexpr std::array<int, 8> kCountedStatistics = {1, 9, 2, 3, 4, 5, 6, 7};

bool CountsFamilies(int kind);
// Ages at events: counted by sex, and optionally by decade of birth.
bool IsAgeStatistic(int kind);

enum class PersonChoice : int { All = 1, Ancestors = 2, Descendants = 3 };

struct StatisticRequest {
    int kind = kChildrenPerFamily;
    PersonChoice choice = PersonChoice::All;
    bool byBirth = false;      // ages: the average age per decade of birth
    bool percentages = false;  // each class as a share of the total (not with byBirth)
};

struct StatisticClass {
    std::string label;                // at most 15 characters
    std::array<int64_t, 2> values{};  // series 1 (men, or everything) and series 2 (women)
    bool operator==(const StatisticClass&) const = default;
};

// What a chart of a statistic shows.
struct StatisticChart {
    std::string title;
    std::vector<StatisticClass> classes;
    std::array<std::string, 2> seriesTitles;
    std::string valueAxisTitle;
    int64_t total = 0;          // of the counts before they became percentages
    bool secondSeries = false;  // ages by sex
    bool legend = false;
    bool labelsTurned = false;  // category labels written upward
    bool percentages = false;
};

// The classes of a statistic over the chosen persons (kinds 2 to 7) or over the families in
// use (kinds 1 and 9), with the empty classes at both ends dropped. Nothing when no record
// counts, or for the life lines, which are no classes.
std::optional<StatisticChart> CountStatistic(const Database& db, const StatisticRequest& request,
                                             const std::vector<int32_t>& persons, const tperson* start = nullptr);

// The title of a statistic's chart or timeline: the kind's text, whom it covers, and the
// words for the decades of birth; at most 180 characters.
std::string StatisticTitle(int kind, PersonChoice choice, const tperson* start, bool byBirth);

}  // namespace kinreed
