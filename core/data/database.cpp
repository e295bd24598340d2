/*
 * Creates, empties and resets the database object and derives its folder names from the file name.
 * NewDatabase empties the lists first, then rebuilds the index and title lists over them, and sets
 * the name before the folders that depend on it.
 */
#include "data/database.h"

#include "app/profile.h"
#include "app/programdir.h"
#include "data/databasedetail.h"

namespace kinreed {

namespace {

constexpr const char* kNewDatabaseName = "NONAME.GEN";

// The file name up to the first "." of its last part: dots in folder names do not count.
std::string NameWithoutExtensions(const std::string& fileName) {
    // The search for a dot starts after the last separator: "data.v1/tree.old.gen" gives
    // "data.v1/tree" where the separator is a slash. A name without a dot is kept whole.
    const size_t slash = fileName.rfind(PathSeparator);
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return fileName.substr(0, fileName.find('.', nameStart));
}

}  // namespace

Database::Database() { Header.Reset(); }

Database& DB() {
    // Constructed on the first call and shared by all later ones.
    static Database database;
    return database;
}

int32_t Database::PersonsInUse() const {
    int32_t n = 0;
    // A place in the list can be empty, so the pointer is tested before the record.
    for (const auto& person : Persons)
        if (person && person->InUse()) ++n;
    return n;
}

int32_t Database::FamiliesInUse() const {
    int32_t n = 0;
    for (const auto& family : Families)
        if (family && family->InUse()) ++n;
    return n;
}

void Database::FreeAll() {
    Index.Clear();
    Persons.Clear();
    Families.Clear();
    Shared.FreeAllShared();
}

void ResetDatabaseHeader(Database& db) {
    db.Header.Reset();
    db.Note.Clear();
}

void NewDatabase(Database& db) {
    // Holds validation off until the function returns; its destructor starts the timer again.
    detail::ValidationPause pause;
    db.FreeAll();
    db.Index.RebuildIndex(db, Profile().SortMode());
    db.Shared.RebuildTitleLists();
    db.CurrentFileName = kNewDatabaseName;
    db.PictureDir = PictureDirOf(db.CurrentFileName);
    db.WebDir = WebDirOf(db.CurrentFileName);
    ResetDatabaseHeader(db);
    // The default name is just a placeholder, so the flag says that no file has been chosen.
    db.HasFileName = false;
    db.Modified = false;
    db.CurrentPerson = 0;
}

std::string PictureDirOf(const std::string& fileName) { return NameWithoutExtensions(fileName) + PathSeparator; }

std::string WebDirOf(const std::string& fileName) { return NameWithoutExtensions(fileName) + ".web" + PathSeparator; }

}  // namespace kinreed
