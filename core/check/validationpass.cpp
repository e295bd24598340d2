/*
 * Walks the persons, then the families, and finally rebuilds the users, as a state machine that
 * can pause between any two records. Advance calls Step repeatedly, and the phase and next record
 * number carry the position over to the next call.
 */
#include "check/validationpass.h"

#include <limits>

#include "check/repair.h"
#include "data/database.h"
#include "data/sharedusers.h"

namespace kinreed {

bool ValidationPass::Advance(int64_t records) {
    for (int64_t visited = 0; visited < records && Running();) {
        if (stopRequested_) {
            phase_ = Phase::Ended;
            break;
        }
        // A step that merely changes phase returns false and does not use up the allowance.
        if (Step()) ++visited;
    }
    return Running();
}

bool ValidationPass::Step() {
    switch (phase_) {
        case Phase::Persons:
            if (next_ > db_.Persons.Count()) {
                phase_ = Phase::Families;
                next_ = 1;
                return false;
            }
            // Empty and unused records count as visited too, which bounds the length of a slice
            // even across long gaps.
            if (tperson* person = db_.Person(next_++); person && person->InUse()) RepairPerson(db_, *person);
            return true;
        case Phase::Families:
            if (next_ > db_.Families.Count()) {
                phase_ = Phase::Users;
                return false;
            }
            if (tfamily* family = db_.Family(next_++); family && family->InUse()) RepairFamily(db_, *family);
            return true;
        case Phase::Users:
            // Runs as one step that a stop request cannot interrupt, after all repairs are done.
            RebuildUsers(db_);
            phase_ = Phase::Ended;
            finished_ = true;
            return true;
        case Phase::Ended:
            break;
    }
    return false;
}

void RunValidationPass(Database& db) {
    ValidationPass pass(db);
    pass.Advance(std::numeric_limits<int64_t>::max());
}

}  // namespace kinreed
