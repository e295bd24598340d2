/*
 * Stores picture entries in an SQLite file and hands out their numbers from a separate one-row
 * counter table. Open has to succeed before the other calls; it creates the tables when they are
 * missing and leaves the catalogue closed on failure. Rows are read back through one shared
 * function, so the queries must list their columns in the same order.
 */
#include "catalogue.h"

#include <sqlite3.h>

#include "sqlstatement.h"

namespace xpict {

namespace {

// Columns are taken by position: both SELECT statements must keep number, category, kind,
// description, year, file, width, height, size in this order.
PictureEntry ReadEntry(const SqlStatement& row) {
    PictureEntry entry;
    entry.Number = static_cast<int>(row.Integer(0));
    entry.Category = row.Text(1);
    entry.Kind = static_cast<int>(row.Integer(2));
    entry.Description = row.Text(3);
    entry.Year = static_cast<int>(row.Integer(4));
    entry.File = row.Text(5);
    entry.Width = static_cast<int>(row.Integer(6));
    entry.Height = static_cast<int>(row.Integer(7));
    entry.Size = row.Integer(8);
    return entry;
}

}  // namespace

Catalogue::~Catalogue() { Close(); }

bool Catalogue::Open(const QString& file) {
    // Reopening for another folder must release the earlier connection before db_ is overwritten.
    Close();
    if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !CreateTables()) {
        // SQLite can hand out a handle even when opening fails, so it is closed here too; IsOpen
        // then answers false.
        Close();
        return false;
    }
    return true;
}

void Catalogue::Close() {
    // Closing a null handle does nothing, so repeated calls are harmless.
    sqlite3_close(db_);
    db_ = nullptr;
}

// Runs at each opening and changes nothing in a finished catalogue. The counter row is inserted
// only into an empty table and starts at 0, so the first number is 1 and 0 stays free to mean
// failure.
bool Catalogue::CreateTables() {
    // The counter keeps the last number handed out, so deleting the newest
    // picture does not free its number.
    return SqlStatement(db_,
                        "CREATE TABLE IF NOT EXISTS pictures ("
                        " number INTEGER PRIMARY KEY, category TEXT NOT NULL, kind INTEGER NOT NULL,"
                        " description TEXT NOT NULL, year INTEGER NOT NULL, file TEXT NOT NULL,"
                        " width INTEGER NOT NULL, height INTEGER NOT NULL, size INTEGER NOT NULL)")
               .Run() &&
           SqlStatement(db_, "CREATE TABLE IF NOT EXISTS numbering (last INTEGER NOT NULL)").Run() &&
           SqlStatement(db_, "INSERT INTO numbering (last) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM numbering)")
               .Bind(1, int64_t{0})
               .Run();
}

int Catalogue::ReserveNumber() {
    // Raising and reading the counter is one statement: with last at 7 the result is 8, even if
    // picture 7 was deleted.
    SqlStatement next(db_, "UPDATE numbering SET last = last + 1 RETURNING last");
    return next.NextRow() ? static_cast<int>(next.Integer(0)) : 0;
}

bool Catalogue::Insert(const PictureEntry& entry) {
    return SqlStatement(db_, 
                        "INSERT INTO pictures (number, category, kind, description, year, file, width, height, size)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .Bind(1, entry.Number)
        .Bind(2, entry.Category)
        .Bind(3, entry.Kind)
        .Bind(4, entry.Description)
        .Bind(5, entry.Year)
        .Bind(6, entry.File)
        .Bind(7, entry.Width)
        .Bind(8, entry.Height)
        .Bind(9, entry.Size)
        .Run();
}

bool Catalogue::Update(const PictureEntry& entry) {
    SqlStatement update(db_, "UPDATE pictures SET category = ?2, description = ?3, year = ?4 WHERE number = ?1");
    // An unknown number still runs without an error but changes no row, so the change count
    // decides the answer.
    return update.Bind(1, entry.Number).Bind(2, entry.Category).Bind(3, entry.Description).Bind(4, entry.Year).Run() &&
           sqlite3_changes(db_) == 1;
}

bool Catalogue::Remove(int number) {
    return SqlStatement(db_, "DELETE FROM pictures WHERE number = ?1").Bind(1, number).Run() && sqlite3_changes(db_) == 1;
}

std::optional<PictureEntry> Catalogue::Find(int number) const {
    SqlStatement query(db_, 
                       "SELECT number, category, kind, description, year, file, width, height, size"
                       " FROM pictures WHERE number = ?1");
    query.Bind(1, number);
    if (!query.NextRow())
        return std::nullopt;
    return ReadEntry(query);
}

std::vector<PictureEntry> Catalogue::All() const {
    SqlStatement query(db_, 
                       "SELECT number, category, kind, description, year, file, width, height, size"
                       " FROM pictures ORDER BY number");
    std::vector<PictureEntry> entries;
    while (query.NextRow())
        entries.push_back(ReadEntry(query));
    return entries;
}

}  // namespace xpict
