/*
 * Installs the packaged database and empties six configuration tables, so that a test finds just
 * the rows it adds there. Tests write with execute(), which uses a connection of its own, and read
 * through the game's own access objects.
 */
#pragma once

#include "engine/storage/Files.h"
#include "game/data/DBDataAccess.h"
#include "game/data/DBUtil.h"
#include "tests/rig/EngineTest.h"

namespace cizora {

/// A test with the packaged database installed and its configuration tables empty.
class ContentFixture : public rig::EngineTest {
protected:
    ContentFixture() {
        // Must come first, because execute() opens the file that this installs.
        db().initDB();
        execute(
            "delete from app_config; delete from grade_config; delete from cash_config;"
            "delete from honor_config; delete from tasks_config; delete from friend_config");
    }

    static DBUtil& db() { return *DBUtil::getInstance(); }
    static DBDataAccess& content() { return *DBDataAccess::getInstance(); }
    std::filesystem::path installedFile() const { return folder() / "quillan.db"; }

    void execute(const std::string& script) const {
        engine::Database database;
        database.open(installedFile(), engine::Database::Access::ReadWrite);
        // Spares each script the wait for the disk. A failed script throws, so no test goes on
        // with half its rows.
        const auto status = database.runScript("pragma synchronous = off;" + script);
        if (!status) throw std::runtime_error(status.message);
    }
};

}  // namespace cizora
