/*
 * Stores a person's note, and fills a print job with the persons whose rows pass the yellow-note
 * filter. Preparing the job replaces its earlier items, caption, scope, sort order, options and
 * header flags, and does so even when it returns false for an empty list.
 */
#include "reports/yellownotes.h"

#include "app/langtext.h"
#include "app/profile.h"
#include "data/database.h"
#include "data/personfields.h"
#include "entry/gridfilter.h"
#include "reports/listparm.h"
#include "reports/listsetuprules.h"

namespace kinreed {

namespace {
constexpr int32_t kYellowNotesKind = 91;
constexpr int kCaptionText = 1656;
constexpr int kAncestorNumberOption = 15;
}  // namespace

bool SetYellowNote(Database& db, tperson& person, const std::string& note) {
    if (person.Text(kYellowNote) == note) return false;
    person.Texts[kYellowNote].SetKeepingEmpty(note);
    db.Modified = true;
    return true;
}

bool PrepareYellowNotesJob(Database& db, tlistparm& job) {
    job.Items.clear();
    job.IndexItems.clear();
    for (const int32_t row : FilteredRows(db, db.Index, kGridYellowNotes, Profile())) {
        tperson* person = db.Person(db.Index.PersonAtIndex(row));
        // Rows that lead to no person are passed over, so an item's person is not null here.
        if (person) job.Items.push_back({FullName(*person), person, 0});
    }
    job.StartPerson = job.Items.empty() ? nullptr : job.Items.back().Person;
    job.Kind = kYellowNotesKind;
    job.Scope = kScopeNone;
    job.SortOrder = 0;
    job.SetCaption(LangText(kCaptionText));
    // Options are numbered from 1, and the last number is included.
    for (int n = 1; n <= tlistparm::kOptionCount; ++n) job.SetOption(n, n != kAncestorNumberOption);
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
    return !job.Items.empty();
}

}  // namespace kinreed
