/*
 * Holds a form's objects in one owning vector, while repeat markers point at each other with
 * plain, non-owning pointers. Sort brings the objects into page order, and LinkRepeatPartners
 * pairs starts with ends by walking the list as it stands, so the list has to be sorted first.
 * Remove relies on that pairing to take both markers of a group out together.
 */
#include "designer/formlist.h"

#include <algorithm>
#include <tuple>

namespace kinreed {

tmotherobject& tformlist::Add(std::unique_ptr<tmotherobject> object) {
    objects_.push_back(std::move(object));
    return *objects_.back();
}

bool tformlist::Contains(const tmotherobject* object) const {
    return std::any_of(objects_.begin(), objects_.end(), [object](const auto& held) { return held.get() == object; });
}

void tformlist::Remove(const tmotherobject* object) {
    // The partner is read before the erase, which frees the object.
    const auto* marker = dynamic_cast<const tlinefreeobj*>(object);
    const tmotherobject* partner = marker ? marker->Partner : nullptr;
    std::erase_if(objects_, [&](const auto& held) { return held.get() == object || held.get() == partner; });
    for (const auto& held : objects_)
        if (auto* other = dynamic_cast<tlinefreeobj*>(held.get()); other && (other->Partner == object || other->Partner == partner))
            other->Partner = nullptr;
}

void tformlist::Sort() {
    std::stable_sort(objects_.begin(), objects_.end(), [](const auto& a, const auto& b) {
        return std::tuple(a->Row, a->Column, a->Rank()) < std::tuple(b->Row, b->Column, b->Rank());
    });
}

void tformlist::LinkRepeatPartners() {
    std::vector<tlinefreeobj*> openFamily, openChild;
    for (const auto& held : objects_) {
        auto* marker = dynamic_cast<tlinefreeobj*>(held.get());
        if (!marker) continue;
        marker->Partner = nullptr;
        const int type = marker->TypeCode();
        // Family and child groups have separate stacks, so they don't disturb each other: family
        // starts at rows 3 and 5 with ends at 8 and 10 pair as 5-8 and 3-10.
        auto& open = (type == kFamilyRepeatType || type == kFamilyRepeatEndType) ? openFamily : openChild;
        if (marker->IsRepeatStart()) {
            open.push_back(marker);
        } else if (marker->IsRepeatEnd() && !open.empty()) {
            marker->Partner = open.back();
            open.back()->Partner = marker;
            open.pop_back();
        }
    }
}

tformlist tformlist::NewForm() {
    tformlist list;
    list.Add(std::make_unique<tstartobject>());
    list.Add(std::make_unique<tstopobject>());
    return list;
}

}  // namespace kinreed
