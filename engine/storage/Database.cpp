/*
 * Wraps an SQLite connection so that every outcome comes back as a `Status`. `run` prepares a
 * statement, binds its values, steps through the rows and hands each to the reader, while
 * `runScript` leaves all of that to SQLite. Messages belong to the connection, so `statusOf` has
 * to be called before another call or a close replaces them.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

#include "engine/core/Handle.h"

namespace engine {
namespace {

// Long enough for another connection's short write, short enough not to be felt.
constexpr int kBusyMilliseconds = 200;

int flagsFor(Database::Access access) {
    if (access == Database::Access::ReadOnly) return SQLITE_OPEN_READONLY;
    // Without the create flag, opening a missing file fails instead of leaving a new, empty
    // database behind.
    return SQLITE_OPEN_READWRITE | (access == Database::Access::Create ? SQLITE_OPEN_CREATE : 0);
}

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the string must outlive
    // the statement's use. In `run` the caller's values do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

int Database::Row::columnCount() const {
    return sqlite3_column_count(statement_);
}

std::string_view Database::Row::name(int column) const {
    return sqlite3_column_name(statement_, column);
}

bool Database::Row::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Database::Row::text(int column) const {
    // The text must be fetched before its length: fetching may convert the value, and the byte
    // count is then that of the converted text. NULL comes as a null pointer.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
}

std::int64_t Database::Row::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

Database::Value Database::Row::value(int column) const {
    // The type is asked for first, because it is undefined once a value has been converted. NULL
    // and blobs fall to the text case, so only `isNull` tells NULL from an empty string.
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER: return integer(column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
        default: return text(column);
    }
}

bool Database::Status::isDamage() const {
    // Compares with primary codes, which is what SQLite returns unless extended result codes are
    // switched on.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool Database::Status::isUnwritable() const {
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN ||
           code == SQLITE_BUSY;
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Status Database::open(const std::filesystem::path& file, Access access) {
    close();
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, flagsFor(access), nullptr);
    // SQLite usually hands over a connection even when opening fails, and it must be closed all
    // the same. Owning it first also lets `statusOf` read its message before `close` below.
    connection_.reset(connection);
    Status status = statusOf(code);
    if (status) {
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
    } else {
        close();
    }
    return status;
}

Database::Status Database::run(std::string_view sql, const std::vector<Value>& values, const RowReader& onRow) {
    if (!isOpen()) return statusOf(SQLITE_CANTOPEN);
    sqlite3_stmt* prepared = nullptr;
    // The length is passed, so `sql` needs no terminating zero. Only the first statement is
    // compiled; anything after it is ignored.
    int code = sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    // Finalizes the statement on every way out, after the returned status has been built.
    const Handle<sqlite3_stmt, sqlite3_finalize> statement(prepared);
    for (std::size_t i = 0; code == SQLITE_OK && i < values.size(); ++i) {
        // SQLite counts parameters from 1. A value too many ends in an error; a parameter without
        // a value stays NULL.
        code = bindValue(prepared, static_cast<int>(i) + 1, values[i]);
    }
    if (code != SQLITE_OK) return statusOf(code);
    // Steps to the end even without a reader, since a statement that returns rows is complete only
    // then.
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (onRow) onRow(Row(prepared));
    }
    // SQLITE_DONE is the normal end but not zero, and `Status` takes only zero for success.
    return statusOf(code == SQLITE_DONE ? SQLITE_OK : code);
}

Database::Status Database::runScript(const std::string& sql) {
    if (!isOpen()) return statusOf(SQLITE_CANTOPEN);
    return statusOf(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

Database::Status Database::checkIntegrity() {
    std::string verdict;
    Status status = run("pragma quick_check(1)", {}, [&](const Row& row) { verdict = row.text(0); });
    // Damage is reported as a row while the statement itself succeeds, so any verdict but "ok" is
    // turned into a corruption status. If the check could not run, its own error stands.
    return status && verdict != "ok" ? Status{SQLITE_CORRUPT, verdict} : status;
}

Database::Status Database::statusOf(int code) const {
    if (code == SQLITE_OK) return {};
    return {code, isOpen() ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(code)};
}

}  // namespace engine
