/*
 * Builds the summary by appending only what the database yields, so an unknown date or parent
 * takes up no room in its line.
 */
#include "entry/summarylines.h"

#include "app/langtext.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

namespace {

// The order here is the order in which the dates appear on the line.
constexpr int kLifeDateFields[] = {2, 4, 6, 8};  // birth, christening, death, burial
constexpr int kTextFather = 171, kTextMother = 172;
constexpr const char* kDateGap = "  ";
// Added after the father whether or not a mother follows, so a line with the father alone ends in
// these blanks.
constexpr const char* kAfterFather = "       ";

// A parent as the name index lists it.
std::string ListName(const Database& db, const tperson& parent) { return PersonSortText(db, parent, db.Index.Kind()); }

}  // namespace

PersonSummaryLines SummarizePerson(const Database& db, const tperson& person) {
    PersonSummaryLines lines;
    lines.name = DisplayName(person, true);
    for (int field : kLifeDateFields) {
        const std::string date = PersonFieldText(db, person, field, true);
        if (date.empty()) continue;
        // The gap goes in only once a date is there: with just birth and burial known, the line
        // has one gap and none at its ends.
        if (!lines.dates.empty()) lines.dates += kDateGap;
        lines.dates += date;
    }
    if (const tperson* father = FatherOf(db, person))
        lines.parents += LangText(kTextFather) + "  " + ListName(db, *father) + kAfterFather;
    if (const tperson* mother = MotherOf(db, person)) lines.parents += LangText(kTextMother) + "  " + ListName(db, *mother);
    return lines;
}

}  // namespace kinreed
