/*
 * Makes the same selection as KeywordPictureTest but keeps the number, turning a negative result
 * into no value. The returned function refers to the database, which must therefore outlive it.
 */
#include "trees/treepicturenumber.h"

#include <utility>

#include "data/database.h"
#include "data/personops.h"

namespace kinreed {

TreePictureLookup KeywordPictureLookup(const Database& db, PictureTypeLetter typeLetter) {
    if (!typeLetter) typeLetter = [](int32_t) { return '\0'; };
    return [&db, typeLetter = std::move(typeLetter)](const tperson& person) -> std::optional<int32_t> {
        if (person.Refs.empty()) return std::nullopt;
        const int32_t number = SelectRef(person, db.Header.Pattern(2), 1, typeLetter);
        if (number < 0) return std::nullopt;
        return number;
    };
}

}  // namespace kinreed
