#pragma once
// The open database: the three record lists, the name index, the header and its
// note, the file name and the changed flag. The program holds one; tests make their own.
#include <cstdint>
#include <string>

#include "app/userinterface.h"
#include "data/familylist.h"
#include "data/header.h"
#include "data/nameindex.h"
#include "data/personlist.h"
#include "data/shared.h"

namespace kinreed {

class Database {
public:
    Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    DatabaseHeader Header;
    TextBlock Note;  // the header's note, its length counting the terminator
    TPersonList Persons;
    TFamilyList Families;
    tcomdatlist Shared{Header};
    tlistpers Index;

    std::string CurrentFileName = "NONAME.GEN";
    bool HasFileName = false;
    bool Modified = false;
    std::string PictureDir;
    std::string WebDir;
    int32_t CurrentGridRow = 0;
    int32_t SaveCounter = 0;   // persons stored by the editor since the last save
    bool WriteOK = true;
    int32_t CurrentPerson = 0; // the person the tools start from; 0 = none

    // Person and family of a record number; nullptr for 0 or beyond the count.
    tperson* Person(int32_t n) { return Persons.At(n); }
    const tperson* Person(int32_t n) const { return Persons.At(n); }
    tfamily* Family(int32_t n) { return Families.At(n); }
    const tfamily* Family(int32_t n) const { return Families.At(n); }

    int32_t PersonsInUse() const;
    int32_t FamiliesInUse() const;

    // Frees every record, person, family and shared.
    void FreeAll();
};

// The program's database.
Database& DB();

// Title (1), author... as set by ResetDatabaseHeader; captions from language texts.
void ResetDatabaseHeader(Database& db);
void NewDatabase(Database& db);

enum class LoadResult { Loaded, CannotOpen, Damaged };
// Opens CurrentFileName; returns whether the name was added to the recent list.
bool OpenDatabase(Database& db);
// Opens the profile's automatic database at start-up, silently "NONAME.GEN" when missing.
void OpenAutoDatabase(Database& db);
// Reads a whole database file image into the (freed) database.
LoadResult LoadDatabaseBytes(Database& db, const std::string& bytes, std::string* problem = nullptr);
// Reads a database file image of any version into `db` (freed first) for a tool that takes its
// records over: the program's settings and the busy message are left alone, and no index or title
// list is built. An older file's pictures kept inside it cannot be carried over: they are dropped
// and counted in `droppedPictures`. Its dates stay in the format its header names.
LoadResult ReadDatabaseRecords(Database& db, const std::string& bytes, int* droppedPictures = nullptr,
                               std::string* problem = nullptr);
// The bytes of the database file.
std::string WriteDatabaseBytes(Database& db);
// Saves over CurrentFileName through the temporary and backup files; false on failure.
bool SaveDatabase(Database& db);
// Saves under a new name (asked from the user when `fileName` is empty).
bool SaveDatabaseAs(Database& db, const std::string& fileName = {});
// Yes, No or Cancel; saves on Yes or when the profile says always save.
Answer AskSaveChanges(Database& db);
// Counts a stored person and saves when the profile's automatic-save count is reached.
void CountStoredPerson(Database& db);

// Consistency check of the lists; on the first failure shows "<record> - <code>".
bool CheckListIntegrity(Database& db);
// The failure code and record number, 0 and 0 when the lists are sound.
struct IntegrityFailure {
    int code = 0;
    int32_t record = 0;
};
IntegrityFailure FindIntegrityFailure(const Database& db);

// The folder of pictures and of the web site, named after the database file.
std::string PictureDirOf(const std::string& fileName);
std::string WebDirOf(const std::string& fileName);

}  // namespace kinreed
