#pragma once
// Families read and written as numbered fields.
#include <cstdint>
#include <optional>
#include <string>

#include "data/fieldvalue.h"

namespace kinreed {

class Database;
class tfamily;

// Text of family field `field`; with the symbol wanted and a non-empty text, the family symbol goes first.
std::string FamilyFieldText(const Database& db, const tfamily& family, int field, bool withSymbol);
bool HasFamilyField(const Database& db, const tfamily& family, int field);
// Applies a setter code; the new value or count, or nothing when the code is not a setter code.
std::optional<int32_t> SetFamilyField(Database& db, tfamily& family, int code, FieldValue value);

// The shared record number that family field `field` refers to (2, 4, 9, 10, 11, 12, 13), 0 when none.
int32_t SharedRecordOfFamilyField(const tfamily& family, int field);

std::string StartStatusText(const tfamily& family);
std::string EndStatusText(const tfamily& family);

}  // namespace kinreed
