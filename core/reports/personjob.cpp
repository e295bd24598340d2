/*
 * Sets up a report job for one person. A shared helper replaces the item list with that person,
 * turns on every contents option and the header, and the two entry points differ in kind, scope
 * and one option.
 */
#include "reports/personjob.h"

#include "data/personfields.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

constexpr int32_t kStartPersonOnly = 15, kStartPersonScope = 1;
constexpr int kAncestorNumberOption = 15;

void OnePersonJob(tlistparm& job, tperson& person, int32_t kind, int32_t scope) {
    job.Kind = kind;
    job.Scope = scope;
    job.StartPerson = &person;
    job.Items.clear();
    job.Items.push_back({FullName(person), &person, 0});
    for (int option = 1; option <= tlistparm::kOptionCount; ++option) job.SetOption(option, true);
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
}

}  // namespace

void PersonSheetJob(tlistparm& job, tperson& person) {
    OnePersonJob(job, person, kPersonSheetKind, kStartPersonOnly);
    // After the helper, since its loop would turn this option on again.
    job.SetOption(kAncestorNumberOption, false);
}

void FamilyGroupJob(tlistparm& job, tperson& person) { OnePersonJob(job, person, kFamilyGroupKind, kStartPersonScope); }

}  // namespace kinreed
