#pragma once
// Persons read and written as numbered fields: the vocabulary that reports,
// forms, filters, search and exports share.
#include <cstdint>
#include <optional>
#include <string>

#include "data/fieldvalue.h"

namespace kinreed {

class Database;
class tperson;
class tprofile;

// Text of person field `field`; with the symbol wanted and a non-empty text, the field's symbol goes first.
std::string PersonFieldText(const Database& db, const tperson& person, int field, bool withSymbol);

// Applies a setter code and sets Modified. Gives the number or record number stored, the new family
// count (14) or the new stored length of a text; nothing when the code is not a setter code.
std::optional<int32_t> SetPersonField(Database& db, tperson& person, int code, FieldValue value);

// The symbol label of a person field (at most 12 characters).
const std::string& FieldSymbolLabel(int field);
// Copies the profile's field symbols into the labels.
void RefreshFieldSymbols(const tprofile& profile);
// Puts back the labels the program has before any profile is read.
void ResetFieldSymbols();

// Full name: first name, a blank when there is one, last name.
std::string FullName(const tperson& person);
// Full name, with " (" + ID + ")" when wanted.
std::string DisplayName(const tperson& person, bool withId);

// The shared record number that person field `field` refers to (3, 5, 7, 9, 19, 21, 23, 25, 31, 33, 34, 36, 51, 52, 53), 0 when none.
int32_t SharedRecordOfField(const tperson& person, int field);

}  // namespace kinreed
