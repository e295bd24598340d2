/*
 * Holds one shared date text, empty until RebuildTodayText fills it from the system clock or
 * SetTodayText replaces it; callers of TodayText get a reference to it.
 */
#include "app/today.h"

#include <chrono>

#include "app/dates.h"

namespace kinreed {

namespace {
std::string today;
}

const std::string& TodayText() { return today; }

void RebuildTodayText() {
    const auto now = std::chrono::system_clock::now();
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(now)};
    today = DateToText(static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
}

void SetTodayText(const std::string& text) { today = text; }

}  // namespace kinreed
