/*
 * Turns every failed database call into an exception whose message starts with the file's path.
 * The queries share one way through `check`, and `row` is built on `rows`. Only the rollback in
 * `transact` skips the check.
 */
#include "standin/Store.h"

namespace standin {

using engine::Database;

Store::Store(const std::filesystem::path& file, Database::Access access) : file_(file) {
    check(database_.open(file, access));
}

void Store::runScript(const std::string& sql) {
    check(database_.runScript(sql));
}

void Store::run(std::string_view sql, const Values& values) {
    check(database_.run(sql, values));
}

void Store::transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a ledger locked by another writer fails here, before `work`
    // has run. It stands outside the `try` because without a transaction there is nothing to roll
    // back.
    run("begin immediate");
    try {
        work();
        run("commit");
    } catch (...) {
        // Unchecked, since SQLite has already rolled back after some failures.
        database_.run("rollback");
        throw;
    }
}

std::vector<Record> Store::rows(std::string_view sql, const Values& values) {
    std::vector<Record> records;
    check(database_.run(sql, values, [&](const Database::Row& row) {
        Record& record = records.emplace_back();
        // `emplace` keeps the first of two columns with the same name, so a query must give its
        // columns distinct names.
        for (int column = 0; column < row.columnCount(); ++column) record.emplace(row.name(column), row.value(column));
    }));
    return records;
}

Record Store::row(std::string_view sql, const Values& values) {
    const auto records = rows(sql, values);
    return records.empty() ? Record() : records.front();
}

std::int64_t Store::number(std::string_view sql, const Values& values) {
    std::int64_t result = 0;
    check(database_.run(sql, values, [&](const Database::Row& row) { result = row.integer(0); }));
    return result;
}

void Store::check(const Database::Status& status) const {
    if (status) return;
    const std::string message = file_.string() + ": " + status.message;
    // Must come before the general throw: `GameApi` keeps a report for later only when it catches
    // this type.
    if (status.isUnwritable()) throw Unwritable(message);
    throw std::runtime_error(message);
}

}  // namespace standin
