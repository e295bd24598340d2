#pragma once
// Operations that keep family links consistent on both sides.
#include <cstdint>

namespace kinreed {

class Database;
class tfamily;
class tperson;

// An empty family in the first free slot (or appended); its ID := that number.
tfamily& CreateFamily(Database& db);
void SetHusband(Database& db, tfamily& family, tperson& person);
void SetWife(Database& db, tfamily& family, tperson& person);
// The newcomer takes the place the present spouse's partner would have.
void JoinAsSpouse(Database& db, tfamily& family, const tperson& present, tperson& newcomer);
// The spouse that is not `person`; none when `person` is not a spouse or has no partner here.
tperson* PartnerOf(Database& db, const tfamily& family, const tperson& person);
const tperson* PartnerOf(const Database& db, const tfamily& family, const tperson& person);
// Kind 1: husband or wife; kind 2: one of the children.
bool IsMember(const tfamily& family, int kind, int32_t person);
tperson* FatherOf(Database& db, const tfamily& family);
tperson* MotherOf(Database& db, const tfamily& family);

// The family has all 35 child slots taken.
bool FamilyIsFull(const tfamily& family);
// ChildCount kept within the 35 slots, so that a damaged count never reaches past them.
int ChildrenHeld(const tfamily& family);
// Inserts the child ordered by birth date; false when it already is a child or the family is full.
bool AddChild(Database& db, tfamily& family, tperson& person);
void MoveChild(Database& db, tfamily& family, bool up, int k);
// Unlinks the person. A family left with neither spouse, or without children and
// without both spouses, is dissolved: its slot gets a new empty family, so after a
// true return `family` must not be used any more.
bool RemoveFromFamily(Database& db, tfamily& family, int32_t person);

// End year (of EndDate, else the earlier death of the two spouses) minus marriage year; -1 when unknown.
int MarriageYears(const Database& db, const tfamily& family);
void RenumberFamily(tfamily& family, int32_t personOffset, int32_t familyOffset, int32_t sharedOffset);

// n-th picture reference (1-based) or -1.
int32_t RefAt(const tfamily& family, int n);

}  // namespace kinreed
