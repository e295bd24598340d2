#pragma once
// Repairs of one record: dangling shared-record numbers dropped, then every link
// problem mended until none is left (or, for a child that its full parent family
// cannot take, until nothing more can be done).
namespace kinreed {

class Database;
class tfamily;
class tperson;

// An empty family is dissolved: its slot then holds a new empty family, so after the
// call `family` may be gone; look the slot up again.
void RepairFamily(Database& db, tfamily& family);
void RepairPerson(Database& db, tperson& person);

}  // namespace kinreed
