#pragma once
// The lines the validation report prints for the problems found: before the first
// problem of a record a heading naming it, then one line per problem.
#include <string>
#include <vector>

#include "check/datachecks.h"

namespace kinreed {

class Database;

struct ProblemReportLine {
    bool Heading = false;            // the record's names, printed in bold
    std::vector<std::string> Cells;  // the texts of the line's columns, from the left
    // The cells joined by blanks.
    std::string Text() const;
    bool operator==(const ProblemReportLine&) const = default;
};

// A person's heading is its display name with record number; a family's the husband's
// and the wife's, joined by " / ". Events out of order give a second line with the four dates.
std::vector<ProblemReportLine> ProblemReportLines(const Database& db, const std::vector<ValidationProblem>& problems);

}  // namespace kinreed
