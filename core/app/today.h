#pragma once
// Today's date as date text in the current date format.
#include <string>

namespace kinreed {

const std::string& TodayText();
// Builds it again from the clock (at start-up and after a database is opened).
void RebuildTodayText();
// Fixes today's text (tests, or a program that must not depend on the clock).
void SetTodayText(const std::string& text);

}  // namespace kinreed
