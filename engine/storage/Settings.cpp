/*
 * Keeps the settings in memory and mirrors them to a table in an SQLite file. Opening the store
 * reads the whole table into `values_`, and the getters look only there. A set changes that map
 * and notes the key in `changed_`; `flush` then writes the noted keys in one transaction and
 * forgets them once it has committed.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// With a write-ahead log a commit outlives the process without waiting for the disk.
constexpr auto kSetUp =
    "pragma journal_mode = wal; pragma synchronous = normal;"
    "create table if not exists settings (key text primary key, value) without rowid";

void setAside(const std::filesystem::path& file) {
    std::string name = file.string() + ".damaged";
    // The first free name is taken, `.damaged`, then `.damaged2`, `.damaged3`, so files set aside
    // earlier are kept.
    for (int n = 2; fileExists(name); ++n) name = fmt::format("{}.damaged{}", file.string(), n);
    // The log and its index move with the database, because SQLite would take a `-wal` left behind
    // for that of the new file. Either may not exist, so errors are passed over.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code ignored;
        std::filesystem::rename(file.string() + suffix, name + suffix, ignored);
    }
    log("the settings were damaged and are now in {}", name);
}

}  // namespace

Settings::Settings(const std::filesystem::path& file) {
    Database::Status status = load(file);
    if (status.isDamage()) {
        // The connection has to let go of the file before it is renamed, and rows read before the
        // damage showed must not mix with the new store.
        database_.close();
        values_.clear();
        setAside(file);
        status = load(file);
    }
    // A connection that has the file to itself needs no index file beside it, and so can read on a full disk.
    if (status.isUnwritable()) status = load(file, "exclusive");
    if (!status) {
        // Defaults stand in for what could not be read, and must not be written over it.
        database_.close();
        log("cannot open the settings: {}", status.message);
    }
}

Database::Status Settings::load(const std::filesystem::path& file, std::string_view locking) {
    Database::Status status = database_.open(file, Database::Access::Create);
    // The locking mode comes first: SQLite does without the shared index only if the connection is
    // exclusive before it first uses the write-ahead log.
    if (status) status = database_.runScript(fmt::format("pragma locking_mode = {}; {}", locking, kSetUp));
    if (status) status = database_.checkIntegrity();
    if (!status) return status;
    return database_.run("select key, value from settings", {},
                         [this](const Database::Row& row) { values_[row.text(0)] = row.value(1); });
}

template <class T>
T Settings::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // `get_if` gives null for another type, so a 3 stored by `setInt` reads as the fallback in
    // `getDouble`.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return get<std::int64_t>(key, fallback) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return static_cast<int>(get<std::int64_t>(key, fallback));
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Settings::set(std::string_view key, Database::Value value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // An equal value costs no write. A new key is noted even if its value equals the default one
    // that `try_emplace` has just put there.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changed_.insert(entry->first);
}

void Settings::flush() {
    if (changed_.empty()) return;
    const Database::Status status = storeChanges();
    if (status) return changed_.clear();
    // Ends a transaction left open by the failure, so that the next flush can begin its own.
    // `changed_` stays as it is for that.
    database_.run("rollback");
    log("cannot store {} setting(s), {} among them: {}", changed_.size(), *changed_.begin(), status.message);
}

Database::Status Settings::storeChanges() {
    Database::Status status = database_.run("begin immediate");
    for (const auto& key : changed_) {
        // After the first failure the other keys are skipped and nothing is committed, so the
        // status returned is that of the step that failed.
        if (status) status = database_.run("replace into settings values (?, ?)", {key, values_.at(key)});
    }
    return status ? database_.run("commit") : status;
}

}  // namespace engine
