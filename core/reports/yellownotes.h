#pragma once
// The persons' yellow notes as the yellow-note window keeps and prints them.
#include <string>

namespace kinreed {

class Database;
class tperson;
struct tlistparm;

// Stores a person's yellow note; false when it was already so. A change marks the database changed.
bool SetYellowNote(Database& db, tperson& person, const std::string& note);

// The job of the yellow-note report (kind 91): every person with a note, in the order of the name
// index, everything on but the ancestor number. False when nobody has a note.
bool PrepareYellowNotesJob(Database& db, tlistparm& job);

}  // namespace kinreed
