#pragma once
// Operations on persons that keep the database consistent: texts, family links,
// relations, ages, deletion and renumbering.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kinreed {

class Database;
class tperson;
class tfamily;

// Slot 1..15 (1-based); an empty text gives length 0. Sets Modified.
void SetPersonText(Database& db, tperson& person, int slot, std::string_view text);
// Change date := today; sets Modified.
void TouchPerson(Database& db, tperson& person);

// Places a new person in the first empty slot, or appends it; its ID := that number.
int32_t AddPerson(Database& db, std::unique_ptr<tperson> person);

void AddFamily(tperson& person, int32_t family);
void RemoveFamily(tperson& person, int32_t family);
// Swaps own family k with k - 1 (up) or k + 1 (down); sets Modified.
void MoveFamily(Database& db, tperson& person, bool up, int k);

tperson* FatherOf(Database& db, const tperson& person);
tperson* MotherOf(Database& db, const tperson& person);
const tperson* FatherOf(const Database& db, const tperson& person);
const tperson* MotherOf(const Database& db, const tperson& person);
int ChildCountOf(const Database& db, const tperson& person);
int PartnerCountOf(const Database& db, const tperson& person);
// The n-th person in list order whose adoptive father or mother is this person.
const tperson* AdoptedChild(const Database& db, const tperson& person, int n);
// Recounts every person's adopted children (after loading).
void RecountAdoptedChildren(Database& db);

// Makes the two a couple: joins a family of either that lacks a partner (asking the user),
// or creates a new family. Returns the family's record number.
int32_t Marry(Database& db, tperson& person1, tperson& person2);

// Removes the person from all families, empties its slot and rebuilds the index.
// With `ask`, the user confirms first; returns false when not deleted.
bool DeletePerson(Database& db, tperson& person, bool ask);

void RenumberPerson(tperson& person, int32_t personOffset, int32_t familyOffset, int32_t sharedOffset);

// Ages in whole years, -1 when unknown.
int Age(const Database& db, const tperson& person);
std::string AgeText(const Database& db, const tperson& person);
int AgeAtDeath(const tperson& person);
int AgeAtFirstMarriage(const Database& db, const tperson& person);
int AgeAtFirstChild(const Database& db, const tperson& person);
int AgeAtLastChild(const Database& db, const tperson& person);
// "1900-1950", "?-1950", "1900-?", or empty when neither year is known.
std::string LifeSpan(const tperson& person);

// n-th picture reference (1-based) or -1.
int32_t RefAt(const tperson& person, int n);
// Picks the k-th reference by the picture library's type letters; `typeLetter` asks the library.
int32_t SelectRef(const tperson& person, const std::string& pattern, int k,
                  const std::function<char(int32_t)>& typeLetter);

}  // namespace kinreed
