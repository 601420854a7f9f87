#pragma once

#include <string>
#include <vector>

#include "game/app/Singleton.h"
#include "game/data/ConfigRecords.h"
#include "game/data/ContentRecords.h"

namespace cizora {

/// The content database as records. A query that fails or finds nothing gives an empty list or a record with id 0.
class DBDataAccess : public Singleton<DBDataAccess> {
public:
    ChengyuLevelItemList getChengyuLevelItemList(int level) const;
    int getJieLongMaxLevelNum() const;
    ChengyucaiLevelInfo getChengyucaiLevelInfo(int id) const;
    int getCaiMaxLevelNum() const;
    /// The candidates of a picture level: the given characters, made up to 21 with random ones, and shuffled.
    std::vector<std::string> getCaiWordList(const std::vector<std::string>& given) const;
    ChengyuBaseInfo getChengyuBaseInfo(const std::string& name) const;

    AppConfigList getAppConfigList(int type) const;
    GradeInfo getGradeInfo(int level) const;
    /// The cheapest tier that costs more than `coins` and is still open to the player.
    CashInfo getCashInfo(int coins) const;
    CashList getCashList() const;
    FriendConfigInfo getFriendConfigInfo() const;

    void beginBatchBaseData();
    /// Replaces every row of the records' configuration table. Only inside a batch.
    template <class Record>
    void replaceConfig(const std::vector<Record>& records);
    void endBatchBaseData();
};

}  // namespace cizora
