#pragma once
// Families read and written as numbered fields.
#include <cstdint>
#include <optional>
#include <string>

#include "data/fieldvalue.h"

namespace kinreed {

class Database;
class tfamily;

std::string FamilyFieldText(const Database& db, const tfamily& family, int field, bool withSymbol);
bool HasFamilyField(const Database& db, const tfamily& family, int field);
std::optional<int32_t> SetFamilyField(Database& db, tfamily& family, int code, FieldValue value);

std::string StartStatusText(const tfamily& family);
std::string EndStatusText(const tfamily& family);

}  // namespace kinreed
