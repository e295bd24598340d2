/*
 * Turns a person or a marriage into lines of text, one line type at a time. Each request clears
 * the shared buffer, appends whatever the option bytes allow, and passes through Finish, which
 * drops an empty result and attaches the colour. An option that is off and a text that is missing
 * thus look the same to the caller: no line. Measuring and drawing agree only while they use the
 * same options and data.
 */
#include "trees/boxlines.h"

#include <array>
#include <charconv>

#include "data/database.h"
#include "data/family.h"
#include "data/person.h"
#include "trees/boxstyle.h"
#include "trees/treeparm.h"

namespace kinreed {

namespace {

// Option bytes of the box contents beyond those numbered like their line type.
constexpr int kShowId = 1;
// The place switch must directly follow its date switch, as with the person events: FormatDate
// looks at the date option plus 1 and FormatPlace at the place option minus 1.
constexpr int kMarriageDate = 14;
constexpr int kMarriagePlace = 15;
constexpr int kFirstPersonText = 16;  // items 10..15 under bytes 16..21
constexpr int kAncestorNumbers = 23;
constexpr int kDateAndPlaceInOneLine = 40;

constexpr int32_t kLastEventLine = 13;
constexpr int32_t kAncestorNumberLine = 14;

// Text slots of person items 10..15, shown as line types 15..20.
constexpr std::array<PersonText, 6> kItemTexts = {kReligiousName, kOccupation, kRefNumber,
                                                  kUserText1,     kUserText2,  kUserText3};

void AppendNumber(std::string& out, int64_t value) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

// First name, a blank when there is one, last name: person item 1 without a string of its own.
void AppendFullName(std::string& out, const tperson& person) {
    out.append(person.FirstName());
    if (!person.FirstName().empty()) out += ' ';
    out.append(person.LastName());
}

}  // namespace

BoxLineFormatter::BoxLineFormatter(const Database& db, const ttre2parm& parm) : db_(db), parm_(parm) {
    buffer_.reserve(256);
}

std::optional<BoxLine> BoxLineFormatter::PersonLine(const tperson& person, int32_t type) {
    if (!FormatPersonText(person, type)) return std::nullopt;
    const BoxStyleEntry colour =
        type == kNameLine ? (person.IsMale() ? kMaleNameColour : kFemaleNameColour) : kLineColour;
    return Finish(BoxStyleValue(parm_, colour), type);
}

std::optional<BoxLine> BoxLineFormatter::MarriageLine(const tfamily& family, const tperson* spouse, int32_t type) {
    buffer_.clear();
    const EventRow& marriage = family.Events[kMarriage];
    switch (type) {
        case kNameLine:
            // Without a spouse the buffer stays empty, so this type gives no line.
            if (spouse) AppendFullName(buffer_, *spouse);
            break;
        case 2:
            if (parm_.Option(kMarriageDate)) FormatDate(marriage.Date.Text(), marriage.Place, kMarriageDate);
            break;
        case 3:
            FormatPlace(marriage.Place, kMarriagePlace);
            break;
        default:
            break;
    }
    return Finish(BoxStyleValue(parm_, kMarriageColour), type);
}

bool BoxLineFormatter::FormatPersonText(const tperson& person, int32_t type) {
    buffer_.clear();
    if (type < kNameLine || type > kPersonLineTypes) return false;
    if (type == kNameLine) {
        AppendFullName(buffer_, person);
        if (parm_.Option(kShowId)) {
            buffer_ += " (";
            AppendNumber(buffer_, person.ID());
            buffer_ += ')';
        }
    } else if (type <= kLastEventLine) {
        // Even types are dates and odd ones places, two for each event: types 2 and 3 give index
        // 0, types 12 and 13 give index 5. The type also serves as the option byte.
        const EventRow& event = person.Events[static_cast<size_t>((type - 2) / 2)];
        if (type % 2 == 0) {
            if (parm_.Option(type)) FormatDate(event.Date.Text(), event.Place, type);
        } else {
            FormatPlace(event.Place, type);
        }
    } else if (type == kAncestorNumberLine) {
        if (!parm_.Option(kAncestorNumbers)) return false;
        if (person.AncestorNumber == 0)
            buffer_ += '?';
        else
            AppendNumber(buffer_, person.AncestorNumber);
    } else {
        // Type 15 becomes item 0 under option byte 16, and type 20 becomes item 5 under byte 21,
        // the last slot of kItemTexts.
        const int32_t item = type - kAncestorNumberLine - 1;
        if (parm_.Option(kFirstPersonText + item)) buffer_.append(person.Text(kItemTexts[static_cast<size_t>(item)]));
    }
    return !buffer_.empty();
}

void BoxLineFormatter::FormatDate(std::string_view date, int32_t place, int32_t dateOption) {
    buffer_.append(date);
    // The place joins only when the one-line form and its own switch are both on: "1900" and
    // "Leeds" become "1900 - Leeds". With an empty date the line is just "Leeds", without the
    // dash.
    if (!parm_.Option(kDateAndPlaceInOneLine) || !parm_.Option(dateOption + 1)) return;
    const std::string_view title = PlaceTitle(place);
    if (title.empty()) return;
    if (!buffer_.empty()) buffer_ += " - ";
    buffer_.append(title);
}

void BoxLineFormatter::FormatPlace(int32_t place, int32_t placeOption) {
    if (!parm_.Option(placeOption)) return;
    // This mirrors the test in FormatDate, so a place is shown once. When the date switch is off
    // there is no date line to carry it, and the place keeps a line of its own even in the
    // one-line form.
    if (parm_.Option(kDateAndPlaceInOneLine) && parm_.Option(placeOption - 1)) return;
    buffer_.append(PlaceTitle(place));
}

std::string_view BoxLineFormatter::PlaceTitle(int32_t place) const {
    const tcomdat* record = db_.Shared.SharedAt(place);
    return record ? record->Title().Text() : std::string_view();
}

std::optional<BoxLine> BoxLineFormatter::Finish(int32_t colour, int32_t type) {
    if (buffer_.empty()) return std::nullopt;
    if (buffer_.size() > kMaxLineLength) buffer_.resize(kMaxLineLength);
    // The result only views buffer_, so a caller must use or copy the text before asking for
    // another line.
    return BoxLine{buffer_, colour, type};
}

}  // namespace kinreed
