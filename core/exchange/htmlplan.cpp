/*
 * Turns the export's scope and filter into a fixed layout: collect the records, then walk the
 * persons by record number and give each one included a page and a position. Links and anchors
 * rest on these numbers, so the plan must be complete before any page is written.
 */
#include "exchange/htmlplan.h"

#include "app/profile.h"
#include "data/database.h"
#include "exchange/gedcomscope.h"
#include "exchange/htmlsettings.h"

namespace kinreed {

namespace {

constexpr int kPersonAloneWalk = 0;

// The chosen person alone is handled here, everything else by the GEDCOM collection. The person is
// checked before the selection is touched.
bool Collect(Database& db, int scope, int32_t person, ExportSelection& selection) {
    if (scope != kChosenPersonScope) return CollectForExport(db, scope, person, selection);
    tperson* start = db.Person(person);
    if (!start || !start->InUse()) return false;
    selection.Reset(db);
    MarkForExport(db, *start, kPersonAloneWalk, selection);
    return true;
}

}  // namespace

bool PlanHtmlSite(Database& db, const HtmlExportSettings& settings, HtmlSitePlan& plan) {
    plan = HtmlSitePlan();
    if (!Collect(db, settings.scope, settings.person, plan.selection)) return false;
    // One slot more than there are persons, because record numbers start at 1 and index the
    // vectors directly.
    const size_t slots = static_cast<size_t>(db.Persons.Count()) + 1;
    plan.pageOf.assign(slots, 0);
    plan.positionOf.assign(slots, 0);
    const std::vector<bool>& marks = plan.selection.personMarks;
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        if (!marks[n]) continue;
        if (settings.filter && !PersonMatchesFilter(db, *db.Person(n), Profile())) continue;
        const auto i = static_cast<int32_t>(plan.included.size());
        plan.included.push_back(n);
        // No limit puts everybody on the first page.
        plan.pageOf[n] = settings.personsPerPage == 0 ? 1 : i / settings.personsPerPage + 1;
        // With 10 persons per page the eleventh included person has i = 10 and so stands on page 2
        // at position 0.
        plan.positionOf[n] = settings.personsPerPage == 0 ? i : i % settings.personsPerPage;
    }
    return true;
}

}  // namespace kinreed
