#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/Database.h"
#include "game/app/Singleton.h"

namespace cizora {

/// Installs the packaged content database and runs SQL on the installed copy. Failures are logged, nothing more.
class DBUtil : public Singleton<DBUtil> {
public:
    /// Column name to text; a NULL column is absent.
    using RowMap = std::map<std::string, std::string>;
    using Values = std::vector<engine::Database::Value>;

    /// Installs the packaged copy when the installed one is missing, damaged or older.
    void initDB();
    /// "" when the installed copy has none.
    std::string getDBVersion();
    /// On failure the installed copy stays as it was.
    bool copyDBFile();

    /// Runs one query, with `values` bound to its "?"s, on a connection of its own.
    std::vector<RowMap> searchData(const std::string& sql, const Values& values = {});

    // One transaction. A statement that fails is left out, and the others are committed; but if the disk fails,
    // nothing is.
    void beginBatch();
    void batchData(const std::string& sql, const Values& values = {});
    void endBatch();

private:
    engine::Database batch_;
};

}  // namespace cizora
