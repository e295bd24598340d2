#include "reports/nameindex.h"

#include "data/nameindex.h"
#include "data/person.h"

namespace kinreed {

namespace {
// The surname, a comma and the first names, without number or life span.
constexpr int kSurnameKey = 98;
}  // namespace

void tnameindex::CollectKeys(IndexKeys& keys) const {
    for (const JobItem& item : job_.Items)
        if (item.Person) keys.Add(PersonSortText(db_, *item.Person, kSurnameKey), item.Person->ID());
}

}  // namespace kinreed
