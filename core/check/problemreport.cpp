/*
 * Turns a list of validation problems into report lines: a heading for each run of problems on the
 * same record, then the lines that explain each code. ProblemReportLines walks the list in order,
 * looks up the record and passes it to PersonLines or FamilyLines. A record the lookup does not
 * find gets its heading but no detail lines. Problems of one record must stand next to each other,
 * since only the previous problem is compared.
 */
#include "check/problemreport.h"

#include "app/langtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kInvalidEventDateText = 230;  // + code 1..4
constexpr int kEventOrderText = 235, kAgeText = 236, kYearsText = 237, kMarriageOrderText = 238;
constexpr int kPictureText = 240, kIsolatedText = 250;
constexpr int kFirstMarriageText = 301, kFirstChildText = 302, kLastChildText = 303;
constexpr int kMarriageDateText = 241, kEndDateText = 242, kEndsBeforeText = 243, kChildrenOrderText = 244;
constexpr PersonEvent kMainEvents[] = {kBirth, kChristening, kDeath, kBurial};

std::string NameWithNumber(const Database& db, int32_t n) {
    const tperson* person = db.Person(n);
    return person ? DisplayName(*person, true) : std::string();
}

std::string Heading(const Database& db, const ValidationProblem& problem) {
    if (problem.IsPerson) return NameWithNumber(db, problem.Record);
    const tfamily* family = db.Family(problem.Record);
    if (!family) return {};
    // A spouse who is not found leaves that side empty, but the slash stays between the two.
    return NameWithNumber(db, family->Husband()) + " / " + NameWithNumber(db, family->Wife());
}

std::string AgeLine(int text, int age) { return LangText(text) + IntText(age) + LangText(kYearsText); }

void PersonLines(const tperson& person, const ValidationProblem& problem, std::vector<ProblemReportLine>& lines) {
    const auto line = [&](std::vector<std::string> cells) { lines.push_back({false, std::move(cells)}); };
    switch (problem.Code) {
        case 1:
        case 2:
        case 3:
        case 4:
            // Code 3 gives text 230 + 3 = 233 and the date at index 2, kDeath, so the order of
            // kMainEvents must match the codes.
            line({LangText(kInvalidEventDateText + problem.Code), person.EventDate(kMainEvents[problem.Code - 1]).String()});
            break;
        case 5: {
            line({LangText(kEventOrderText)});
            std::vector<std::string> dates;
            // Each event gets its cell even when its date string is empty, so a date's position
            // tells which event it belongs to.
            for (PersonEvent event : kMainEvents) dates.push_back(person.EventDate(event).String());
            line(std::move(dates));
            break;
        }
        case 6: line({AgeLine(kAgeText, problem.Number)}); break;
        case 7: line({LangText(kMarriageOrderText)}); break;
        case 8: line({LangText(kIsolatedText)}); break;
        case 9: line({AgeLine(kFirstMarriageText, problem.Number)}); break;
        case 10: line({AgeLine(kFirstChildText, problem.Number)}); break;
        case 11: line({AgeLine(kLastChildText, problem.Number)}); break;
        case 12: line({LangText(kPictureText)}); break;
    }
}

// Codes are numbered apart from those of persons: 3 is the marriage date here but the death date
// in PersonLines. A code without a case adds no line.
void FamilyLines(const tfamily& family, const ValidationProblem& problem, std::vector<ProblemReportLine>& lines) {
    const auto line = [&](std::vector<std::string> cells) { lines.push_back({false, std::move(cells)}); };
    switch (problem.Code) {
        case 2: line({LangText(kPictureText)}); break;
        case 3: line({LangText(kMarriageDateText), family.Events[kMarriage].Date.String()}); break;
        case 4: line({LangText(kEndDateText), family.EndDate.String()}); break;
        case 5: line({LangText(kEndsBeforeText)}); break;
        case 6: line({LangText(kChildrenOrderText)}); break;
    }
}

}  // namespace

std::string ProblemReportLine::Text() const {
    std::string text;
    // An empty cell still gets its blank, so the cells a, empty and b are joined with two blanks
    // between a and b.
    for (size_t i = 0; i < Cells.size(); ++i) text += (i == 0 ? "" : " ") + Cells[i];
    return text;
}

std::vector<ProblemReportLine> ProblemReportLines(const Database& db, const std::vector<ValidationProblem>& problems) {
    std::vector<ProblemReportLine> lines;
    const ValidationProblem* previous = nullptr;
    for (const ValidationProblem& problem : problems) {
        // Person 5 and family 5 are different records, so the number alone cannot tell whether a
        // new heading is due.
        if (!previous || previous->Record != problem.Record || previous->IsPerson != problem.IsPerson)
            lines.push_back({true, {Heading(db, problem)}});
        previous = &problem;
        if (problem.IsPerson) {
            if (const tperson* person = db.Person(problem.Record)) PersonLines(*person, problem, lines);
        } else if (const tfamily* family = db.Family(problem.Record)) {
            FamilyLines(*family, problem, lines);
        }
    }
    return lines;
}

}  // namespace kinreed
