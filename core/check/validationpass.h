#pragma once
// The background validation: every person repaired, then every family, then the
// users of the shared records rebuilt. It advances a given number of records at a
// time, so that its owner can run it in short slices between other work on the same
// thread; a stop request is honoured before the next record.
#include <cstdint>

namespace kinreed {

class Database;

class ValidationPass {
public:
    // Records an owner running the pass between events advances at a time: about a
    // millisecond of work on the generated database (bench/validation_bench.cpp).
    static constexpr int64_t kSliceRecords = 2000;

    explicit ValidationPass(Database& db) : db_(db) {}

    // Visits up to `records` more records (rebuilding the users counts as one); false once
    // the pass has ended, finished or stopped.
    bool Advance(int64_t records);
    void RequestStop() { stopRequested_ = true; }
    // From the start until the pass has ended.
    bool Running() const { return phase_ != Phase::Ended; }
    // Every record visited and the users rebuilt; a stopped pass never finishes.
    bool Finished() const { return finished_; }

private:
    enum class Phase { Persons, Families, Users, Ended };

    // One record, or the users; false when nothing was left to visit in this phase.
    bool Step();

    Database& db_;
    Phase phase_ = Phase::Persons;
    int32_t next_ = 1;
    bool stopRequested_ = false;
    bool finished_ = false;
};

// One whole pass at once.
void RunValidationPass(Database& db);

}  // namespace kinreed
