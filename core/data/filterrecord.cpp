/*
 * Converts the profile's filter conditions between raw bytes and FilterRecord, and builds the list
 * of filter fields from language texts. A condition takes four 32-bit numbers at offsets 0, 4, 8
 * and 12, then 41 bytes of text; reading and storing must agree on these offsets.
 */
#include "data/filterrecord.h"

#include <cctype>

#include "app/binaryio.h"
#include "app/langtext.h"
#include "app/profile.h"

namespace kinreed {

namespace {

constexpr size_t kValueBytes = kFilterValueLength + 1;
// The list's language texts, in list order.
constexpr int kFieldTexts[][2] = {{336, 357}, {364, 369}, {549, 556}, {359, 359}, {384, 384}};

}  // namespace

FilterRecord ReadFilterRecord(const tprofile& profile, int a) {
    const uint8_t* bytes = profile.FilterRecord(a);
    FilterRecord record;
    record.field = static_cast<uint32_t>(GetInt32(bytes));
    record.listPosition = static_cast<uint32_t>(GetInt32(bytes + 4));
    record.comparison = static_cast<uint32_t>(GetInt32(bytes + 8));
    record.combination = static_cast<uint32_t>(GetInt32(bytes + 12));
    // The last byte is the terminator's: a profile without one still gives at most 40 characters.
    record.value = GetZeroString(bytes + 16, kFilterValueLength);
    return record;
}

void StoreFilterRecord(tprofile& profile, int a, const FilterRecord& record) {
    uint8_t* bytes = profile.FilterRecord(a);
    PutInt32(bytes, static_cast<int32_t>(record.field));
    PutInt32(bytes + 4, static_cast<int32_t>(record.listPosition));
    PutInt32(bytes + 8, static_cast<int32_t>(record.comparison));
    PutInt32(bytes + 12, static_cast<int32_t>(record.combination));
    // Cut to 40 characters first, which leaves the 41st byte for the terminator.
    PutZeroString(bytes + 16, kValueBytes, record.value.substr(0, kFilterValueLength));
}

std::vector<FilterField> FilterFieldList() {
    std::vector<FilterField> fields;
    // Both ends of a range count, so {359, 359} is one text and the table gives 38 entries. Their
    // order decides the list positions.
    for (const auto& [first, last] : kFieldTexts) {
        for (int text = first; text <= last; ++text) {
            const std::string entry = LangText(text);
            FilterField field;
            size_t digits = 0;
            // A text "12Name" gives field 12 and label "Name"; without leading digits the field
            // stays 0 and the whole text is the label. The cast keeps letters beyond ASCII from
            // reaching isdigit as negative values.
            while (digits < entry.size() && std::isdigit(static_cast<unsigned char>(entry[digits]))) {
                field.field = field.field * 10 + static_cast<uint32_t>(entry[digits] - '0');
                ++digits;
            }
            field.label = entry.substr(digits);
            fields.push_back(std::move(field));
        }
    }
    return fields;
}

}  // namespace kinreed
