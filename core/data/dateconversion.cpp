#include "data/dateconversion.h"

#include <array>
#include <string_view>
#include <utility>

#include "app/dates.h"
#include "app/profile.h"
#include "app/today.h"
#include "data/database.h"
#include "data/databasedetail.h"
#include "data/familyfields.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

struct DateSlot {
    int field;   // read through the field number
    int setter;  // written back through the setter code
};

// Birth, christening, death, burial, the two user events, then the change date.
constexpr std::array<DateSlot, 7> kPersonDates = {{{2, 31}, {4, 32}, {6, 33}, {8, 34}, {30, 35}, {32, 36}, {38, 133}}};
// Marriage, end, pre-marriage.
constexpr std::array<DateSlot, 3> kFamilyDates = {{{1, 30}, {3, 35}, {8, 40}}};
constexpr int kSharedChangeDateCode = 3;

std::optional<std::string> Reformatted(const std::string& text, int input, int output) {
    TDateRec rec;
    rec.InputFormat = static_cast<int16_t>(input);
    rec.OutputFormat = static_cast<int16_t>(output);
    rec.InputText = text;
    if (!ParseDate(rec)) return std::nullopt;
    return rec.OutputText;
}

// Counts one date and converts it; false when the correction cancelled.
bool ConvertOne(DateConversion& conversion, DateConversionCounts& counts, const std::string& text,
                const std::function<void(const std::string&)>& store) {
    ++counts.dates;
    std::optional<std::string> converted = conversion.ConvertDate(text);
    if (!converted) return false;
    if (*converted != text) ++counts.changed;
    store(*converted);
    return true;
}

// Walks every date in order; false when the correction cancelled.
bool ConvertEveryDate(Database& db, DateConversion& conversion, DateConversionCounts& counts) {
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        tperson* person = db.Person(n);
        if (!person) continue;
        for (const DateSlot& slot : kPersonDates) {
            auto store = [&](const std::string& date) { SetPersonField(db, *person, slot.setter, std::string_view(date)); };
            if (!ConvertOne(conversion, counts, PersonFieldText(db, *person, slot.field, false), store)) return false;
        }
    }
    for (int32_t n = 1; n <= db.Families.Count(); ++n) {
        tfamily* family = db.Family(n);
        if (!family) continue;
        for (const DateSlot& slot : kFamilyDates) {
            auto store = [&](const std::string& date) { SetFamilyField(db, *family, slot.setter, std::string_view(date)); };
            if (!ConvertOne(conversion, counts, FamilyFieldText(db, *family, slot.field, false), store)) return false;
        }
    }
    for (int32_t n = 1; n <= db.Shared.Count(); ++n) {
        auto store = [&](const std::string& date) { db.Shared.SetSharedText(n, kSharedChangeDateCode, date); };
        if (!ConvertOne(conversion, counts, db.Shared.SharedAt(n)->ChangeDate.String(), store)) return false;
    }
    return true;
}

}  // namespace

DateConversion::DateConversion(int source, int target, DateCorrection correction)
    : source_(source), target_(target), correction_(std::move(correction)) {}

std::optional<std::string> DateConversion::ConvertDate(const std::string& text) {
    // The source reading comes first: a text such as 03-05-1900 reads in both DD-MM-YYYY and
    // MM-DD-YYYY, and the database says its dates are in the source format. A text that reads
    // only in the target format was converted before and is written anew.
    if (std::optional<std::string> converted = Reformatted(text, source_, target_)) return converted;
    if (std::optional<std::string> converted = Reformatted(text, target_, target_)) return converted;
    ++corrections_;
    if (!correction_) return text;
    return correction_(text);
}

bool IsValidDateIn(const std::string& text, int format) { return Reformatted(text, format, format).has_value(); }

DateConversionCounts ConvertAllDates(Database& db, DateConversion& conversion) {
    // The background validation may dissolve a family while the user corrects one of its dates.
    detail::ValidationPause pause;
    DateConversionCounts counts;
    db.Modified = true;
    const int32_t correctionsBefore = conversion.Corrections();
    const bool finished = ConvertEveryDate(db, conversion, counts);
    counts.corrected = conversion.Corrections() - correctionsBefore;
    counts.cancelled = !finished;
    if (!finished) return counts;
    Profile().SetDateFormat(conversion.Target());
    db.Header.SetDateFormat(static_cast<uint16_t>(conversion.Target()));
    // New change dates must come out in the new format too.
    RebuildTodayText();
    return counts;
}

}  // namespace kinreed
