/*
 * Builds a test that holds the database by reference, so the database must outlive it; an empty
 * letter function is replaced first, since calling one would throw.
 */
#include "trees/treepicture.h"

#include <string>
#include <utility>

#include "data/database.h"
#include "data/personops.h"

namespace kinreed {

TreePictureTest KeywordPictureTest(const Database& db, PictureTypeLetter typeLetter) {
    if (!typeLetter) typeLetter = [](int32_t) { return '\0'; };
    return [&db, typeLetter = std::move(typeLetter)](const tperson& person) {
        return !person.Refs.empty() && SelectRef(person, db.Header.Pattern(2), 1, typeLetter) >= 0;
    };
}

}  // namespace kinreed
