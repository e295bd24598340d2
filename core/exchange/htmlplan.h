#pragma once
// Which persons a web site holds and where each one stands: the records collected
// for the scope, the persons included (all of them, or those passing the person
// filter) in list order, and each included person's page and place on that page.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/selection.h"

namespace kinreed {

class Database;
struct HtmlExportSettings;

// The scope of the person alone, beside the GEDCOM export's scopes 1..6.
inline constexpr int kChosenPersonScope = 7;

struct HtmlSitePlan {
    ExportSelection selection;
    std::vector<int32_t> included;  // record numbers in list order
    std::vector<int32_t> pageOf;    // by record number; 0 = on no page
    std::vector<int32_t> positionOf;

    int32_t Collected() const { return static_cast<int32_t>(selection.persons.size()); }
    bool OnPage(int32_t person) const {
        return person > 0 && static_cast<size_t>(person) < pageOf.size() && pageOf[person] != 0;
    }
};

// Collects, includes and numbers the pages. False, with nothing collected, when the scope is
// unknown or needs a chosen person and none in use is given. Only the working visited flags change.
bool PlanHtmlSite(Database& db, const HtmlExportSettings& settings, HtmlSitePlan& plan);

}  // namespace kinreed
