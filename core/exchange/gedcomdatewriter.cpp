/*
 * Converts date texts through DateToGedcom and keeps the results in a hash table, so that a
 * repeated short date is converted once. FamilyDate first swaps a leading qualifier and then goes
 * through Date, so both share the table. The returned reference points into the table or a reused
 * buffer; use it before the next call, which may move or overwrite it.
 */
#include "exchange/gedcomdatewriter.h"

#include <cstring>
#include <utility>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/textutil.h"

namespace kinreed {

namespace {

constexpr int kFirstQualifierText = 13;
constexpr std::array<std::string_view, 3> kExportQualifiers = {"BEF", "ABT", "AFT"};
constexpr size_t kQualifierLength = 3;
constexpr size_t kFirstTableSize = 4096;  // a power of two

std::array<uint64_t, 2> PackedKey(std::string_view text) {
    char bytes[16] = {};
    // The text must have at most 16 characters; Date lets through no more than 15.
    std::memcpy(bytes, text.data(), text.size());
    std::array<uint64_t, 2> key{};
    std::memcpy(key.data(), bytes, sizeof bytes);
    return key;
}

size_t HashOf(const std::array<uint64_t, 2>& key) {
    // The table index takes only the low bits, so the shift folds higher bits of the product into
    // them.
    const uint64_t mixed = (key[0] * 0x9E3779B97F4A7C15ULL) ^ (key[1] * 0xC2B2AE3D27D4EB4FULL);
    return static_cast<size_t>(mixed ^ (mixed >> 29));
}

}  // namespace

GedcomDateWriter::GedcomDateWriter() : table_(kFirstTableSize) {
    for (int i = 0; i < 3; ++i) qualifierPrefixes_[i] = LangText(kFirstQualifierText + i).substr(0, kQualifierLength);
}

GedcomDateWriter::Remembered& GedcomDateWriter::Slot(const std::array<uint64_t, 2>& key) {
    const size_t mask = table_.size() - 1;
    // The mask works only while the size is a power of two. The probe ends at the matching entry
    // or at a free slot, which the half-empty table guarantees.
    size_t i = HashOf(key) & mask;
    while (table_[i].used && table_[i].key != key) i = (i + 1) & mask;
    return table_[i];
}

// Doubles the table, so that it stays at most half full and probes stay short.
void GedcomDateWriter::Grow() {
    std::vector<Remembered> old(table_.size() * 2);
    // After the swap `old` holds the previous entries, and Slot already probes the larger table.
    std::swap(old, table_);
    for (Remembered& entry : old)
        if (entry.used) Slot(entry.key) = std::move(entry);
}

const std::string& GedcomDateWriter::Date(std::string_view text) {
    if (text.size() > kLongestRemembered) {
        unremembered_.assign(text);
        DateToGedcom(unremembered_);
        return unremembered_;
    }
    const std::array<uint64_t, 2> key = PackedKey(text);
    Remembered* slot = &Slot(key);
    if (!slot->used) {
        // With 4096 slots the 2049th date triggers the growth, as 2 * 2049 exceeds 4096.
        if (2 * (used_ + 1) > table_.size()) {
            Grow();
            // Growing replaced the storage, so the earlier slot pointer is no longer valid.
            slot = &Slot(key);
        }
        slot->key = key;
        slot->used = true;
        slot->converted.assign(text);
        DateToGedcom(slot->converted);
        ++used_;
    }
    return slot->converted;
}

const std::string& GedcomDateWriter::FamilyDate(std::string_view text) {
    familyText_.assign(text);
    if (familyText_.size() >= kQualifierLength) {
        const std::string_view start = std::string_view(familyText_).substr(0, kQualifierLength);
        for (size_t i = 0; i < qualifierPrefixes_.size(); ++i) {
            // A language word shorter than three letters never matches. With the prefix "Bef",
            // "bef 1900" becomes "BEF 1900".
            if (qualifierPrefixes_[i].size() == kQualifierLength && EqualsIgnoreCase(start, qualifierPrefixes_[i])) {
                familyText_.replace(0, kQualifierLength, kExportQualifiers[i]);
                break;
            }
        }
    }
    return Date(familyText_);
}

}  // namespace kinreed
