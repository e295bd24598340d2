/*
 * Wraps a prepared statement from preparation to finalizing. Errors are not thrown: a failed
 * prepare leaves the statement null, a failed Bind sets failed_, and NextRow and Run then return
 * false. Binding therefore comes first and can be chained, with one check at the end.
 */
#include "sqlstatement.h"

#include <sqlite3.h>

namespace xpict {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) {
    if (db == nullptr || sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
    if (statement_ == nullptr || sqlite3_bind_int64(statement_, index, value) != SQLITE_OK)
        failed_ = true;
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because utf8 is gone when this returns.
    if (statement_ == nullptr ||
        sqlite3_bind_text(statement_, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        failed_ = true;
    return *this;
}

bool SqlStatement::NextRow() {
    return statement_ != nullptr && !failed_ && sqlite3_step(statement_) == SQLITE_ROW;
}

bool SqlStatement::Run() {
    if (statement_ == nullptr || failed_)
        return false;
    const int result = sqlite3_step(statement_);
    // A returned row also counts as success.
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

int64_t SqlStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

QString SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // NULL becomes a null QString. The byte count is asked for after the text, so it matches the
    // UTF-8 form.
    return text == nullptr ? QString() : QString::fromUtf8(text, sqlite3_column_bytes(statement_, column));
}

}  // namespace xpict
