/*
 * Numbers identifiers as they are added, sorts them once in Seal and then finds them by binary
 * search, so Find relies on Seal having run after the last Add.
 */
#include "exchange/gedcomidentifiers.h"

#include <algorithm>

namespace kinreed {

int32_t GedcomIdentifiers::Add(std::string_view identifier) {
    ++count_;
    if (!identifier.empty()) {
        // Stores an offset, not a pointer, because text_ may move as it grows.
        entries_.push_back({text_.size(), static_cast<uint32_t>(identifier.size()), count_});
        text_.append(identifier);
    }
    return count_;
}

void GedcomIdentifiers::Seal() {
    // Stable, so that of equal identifiers the first record comes first.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [this](const Entry& a, const Entry& b) { return IdentifierOf(a) < IdentifierOf(b); });
    entries_.shrink_to_fit();
    text_.shrink_to_fit();
}

int32_t GedcomIdentifiers::Find(std::string_view identifier) const {
    if (identifier.empty()) return 0;
    // Lands on the first of equal entries: an identifier added as 1 and 4 gives 1.
    auto found = std::lower_bound(entries_.begin(), entries_.end(), identifier,
                                  [this](const Entry& entry, std::string_view id) { return IdentifierOf(entry) < id; });
    return found != entries_.end() && IdentifierOf(*found) == identifier ? found->number : 0;
}

}  // namespace kinreed
