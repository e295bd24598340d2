#pragma once
// One prepared SQLite statement; values only ever enter through bound parameters.
#include <cstdint>

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace xpict {

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool IsValid() const { return statement_ != nullptr; }

    // Parameters count from 1.
    SqlStatement& Bind(int index, int64_t value);
    SqlStatement& Bind(int index, const QString& value);

    // Next row: true while a row is there.
    bool NextRow();
    // Runs a statement that gives no rows; true when it succeeded.
    bool Run();

    // Columns count from 0.
    int64_t Integer(int column) const;
    QString Text(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
};

}  // namespace xpict
