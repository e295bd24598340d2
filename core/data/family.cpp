#include "data/family.h"

namespace kinreed {

namespace {
constexpr int kFirstRichField = 73;
// Marker, integers, events, notes, end date and the two text descriptors.
constexpr int64_t kFixedStoredSize = 296;
}  // namespace

int32_t& tfamily::RichContinuation(int field) {
    if (!richContinuation_) richContinuation_ = std::make_unique<std::array<int32_t, 4>>();
    return richContinuation_->at(static_cast<size_t>(field - kFirstRichField));
}

int64_t StoredSize(const tfamily& family) {
    return kFixedStoredSize + family.Texts[kFamilyNote].Length() + family.Texts[kFamilyPrivateNote].Length() +
           4 * static_cast<int64_t>(family.Refs.size());
}

}  // namespace kinreed
