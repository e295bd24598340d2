#pragma once
// Rewrites every stored date of the database from one date format into another and
// makes the new format the current one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kinreed {

class Database;

// Asked for a date that reads in neither format: the text to store instead, or nothing
// to stop the whole conversion.
using DateCorrection = std::function<std::optional<std::string>(const std::string& text)>;

struct DateConversionCounts {
    int32_t dates = 0;      // date texts read, empty ones included
    int32_t changed = 0;    // texts stored differently than they were
    int32_t corrected = 0;  // texts handed to the correction
    bool cancelled = false;
};

class DateConversion {
public:
    DateConversion(int source, int target, DateCorrection correction);

    int Source() const { return source_; }
    int Target() const { return target_; }

    // The date written in the target format; a text readable in neither format goes to the
    // correction (without one it stays as it is). Nothing when the correction cancels.
    std::optional<std::string> ConvertDate(const std::string& text);
    // Texts handed to the correction so far.
    int32_t Corrections() const { return corrections_; }

private:
    int source_;
    int target_;
    DateCorrection correction_;
    int32_t corrections_ = 0;
};

// Whether `text` is a valid date (or empty) in `format`.
bool IsValidDateIn(const std::string& text, int format);

// Converts the event dates and change date of every person slot, the marriage, end and
// pre-marriage dates of every family slot and the change date of every shared record, in
// that order. Sets Modified at once. Only when nothing was cancelled does the profile's date
// format (and the header's) become the target; dates converted before a cancel stay converted.
DateConversionCounts ConvertAllDates(Database& db, DateConversion& conversion);

}  // namespace kinreed
