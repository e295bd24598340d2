#pragma once
// The text lines of a box, as measuring and drawing both need them: which line types
// a person (or a marriage block) shows, their texts and their palette colours.
// Every line is formatted into one reused buffer of at most 150 characters, so a
// pass over a large tree makes no string per line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinreed {

class Database;
class tfamily;
class tperson;
struct ttre2parm;

// Person line types 1..20: name, six events as date and place (2..13), ancestor number,
// then person text items 10..15. Marriage block types 1..3: spouse, date, place.
constexpr int32_t kPersonLineTypes = 20;
constexpr int32_t kMarriageLineTypes = 3;
constexpr int32_t kNameLine = 1;

struct BoxLine {
    std::string_view Text;  // valid until the formatter formats the next line
    int32_t Colour = 0;     // palette index from the box style
    int32_t Type = 0;
};

class BoxLineFormatter {
public:
    static constexpr size_t kMaxLineLength = 150;

    // Options and box style come from `parm`; both are read at every call.
    BoxLineFormatter(const Database& db, const ttre2parm& parm);

    // Line `type` of the person when its switch is on and its text is not empty. The
    // ancestor number line shows the person's AncestorNumber, "?" when 0.
    std::optional<BoxLine> PersonLine(const tperson& person, int32_t type);
    // Line `type` of the block of `family` with `spouse` (none when the family has no partner).
    std::optional<BoxLine> MarriageLine(const tfamily& family, const tperson* spouse, int32_t type);

    // The shown person lines from `firstType` on, in order.
    template <class Visit>
    void ForEachPersonLine(const tperson& person, int32_t firstType, Visit visit) {
        for (int32_t type = firstType; type <= kPersonLineTypes; ++type)
            if (auto line = PersonLine(person, type)) visit(*line);
    }
    template <class Visit>
    void ForEachMarriageLine(const tfamily& family, const tperson* spouse, int32_t firstType, Visit visit) {
        for (int32_t type = firstType; type <= kMarriageLineTypes; ++type)
            if (auto line = MarriageLine(family, spouse, type)) visit(*line);
    }

private:
    bool FormatPersonText(const tperson& person, int32_t type);
    // Date line of an event whose date switch is `dateOption`; with the one-line form the place joins it.
    void FormatDate(std::string_view date, int32_t place, int32_t dateOption);
    // Place line: off in the one-line form when the date line already carries it.
    void FormatPlace(int32_t place, int32_t placeOption);
    std::string_view PlaceTitle(int32_t place) const;
    std::optional<BoxLine> Finish(int32_t colour, int32_t type);

    const Database& db_;
    const ttre2parm& parm_;
    std::string buffer_;
};

}  // namespace kinreed
