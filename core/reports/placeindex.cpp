#include "reports/placeindex.h"

#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"

namespace kinreed {

namespace {
// The places of birth, christening, death, burial and the two events of the user's own.
constexpr int kPersonPlaceFields[] = {503, 505, 507, 509, 531, 533};
// The places of the marriage and of the event before it.
constexpr int kFamilyPlaceFields[] = {502, 509};
}  // namespace

void tplaceindex::CollectKeys(IndexKeys& keys) const {
    for (const auto& person : db_.Persons) {
        if (!person->InUse()) continue;
        for (const int field : kPersonPlaceFields) keys.Add(PersonFieldText(db_, *person, field, false), person->ID());
    }
    for (const auto& family : db_.Families) {
        if (!family->InUse()) continue;
        for (const int field : kFamilyPlaceFields) {
            const std::string place = FamilyFieldText(db_, *family, field, false);
            for (const int32_t spouse : {family->Husband(), family->Wife()})
                if (spouse != 0) keys.Add(place, spouse);
        }
    }
}

}  // namespace kinreed
