#pragma once
// "Merge into one": the second person of a duplicate pair is folded into the first. The
// first person's gaps are filled from the second; the second's parent family, own
// families, adoptive children, notes and pictures pass to the first; then the second is
// deleted. Where both hold different values for a field, the second's value is written into
// the first person's private note, so that no text is lost. Two families that become the
// same couple are joined into one.
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class Database;

struct MergeIntoOnePlan {
    // The language text that says why the merge cannot be done; 0 when it can.
    int refusalText = 0;
    // What will happen, one line per step, for the user to read before saying yes.
    std::vector<std::string> lines;
};

// What merging `remove` into `keep` would do, or why it cannot be done.
MergeIntoOnePlan PlanMergeIntoOne(const Database& db, int32_t keep, int32_t remove);

// Carries the merge out as planned; when the plan is refused nothing changes.
MergeIntoOnePlan MergeIntoOne(Database& db, int32_t keep, int32_t remove);

}  // namespace kinreed
