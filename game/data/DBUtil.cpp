#include "game/data/DBUtil.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/app/GameConstants.h"

namespace cizora {
namespace {

using engine::Database;

constexpr auto kFileName = "quillan.db";

std::filesystem::path installedFile() {
    return engine::files().writable(kFileName);
}

void logFailure(const char* step, const Database::Status& status) {
    if (!status) engine::log("{}失败，错误码:{}，错误原因:{}", step, status.code, status.message);
}

// Writable even for a query: only then can SQLite undo a batch that a kill cut short.
Database openDBWithName(const char* name) {
    Database database;
    logFailure("打开数据库", {database.open(engine::files().writable(name), Database::Access::ReadWrite).code});
    return database;
}

DBUtil::RowMap toRowMap(const Database::Row& row) {
    DBUtil::RowMap map;
    for (int column = 0; column < row.columnCount(); ++column) {
        if (!row.isNull(column)) map.emplace(row.name(column), row.text(column));
    }
    return map;
}

}  // namespace

void DBUtil::initDB() {
    // Versions are compared as text, so a missing one is the oldest.
    const bool isUsable = engine::fileExists(installedFile()) && getDBVersion() >= GameConstants::DB_CONTENT_VERSION &&
                          !openDBWithName(kFileName).checkIntegrity().isDamage();
    if (!isUsable) copyDBFile();
}

std::string DBUtil::getDBVersion() {
    auto rows = searchData("select versionnum from db_version where name = 'database'");
    return rows.empty() ? std::string() : rows.front()["versionnum"];
}

bool DBUtil::copyDBFile() {
    const auto bytes = engine::readFile(engine::files().asset(kFileName));
    if (!bytes || bytes->empty()) {
        engine::log("cannot read the packaged {}", kFileName);
        return false;
    }
    if (!engine::writeFile(installedFile(), *bytes)) return false;
    // SQLite would play a journal left by the old copy into the new one.
    engine::removeFile(installedFile().string() + "-journal");
    return true;
}

std::vector<DBUtil::RowMap> DBUtil::searchData(const std::string& sql, const Values& values) {
    std::vector<RowMap> rows;
    const auto collect = [&rows](const Database::Row& row) { rows.push_back(toRowMap(row)); };
    logFailure("查询", openDBWithName(kFileName).run(sql, values, collect));
    return rows;
}

void DBUtil::beginBatch() {
    batch_ = openDBWithName(kFileName);
    logFailure("开始事务记录", batch_.run("begin transaction"));
}

void DBUtil::batchData(const std::string& sql, const Values& values) {
    const Database::Status status = batch_.run(sql, values);
    logFailure("批量修改记录", status);
    // SQLite may have ended the transaction by itself, and would store the remaining statements one by one.
    if (status.isUnwritable()) batch_.close();
}

void DBUtil::endBatch() {
    logFailure("提交事务记录", batch_.run("commit transaction"));
    batch_.close();
}

}  // namespace cizora
