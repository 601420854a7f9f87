#pragma once

#include "game/app/Singleton.h"
#include "game/data/ContentRecords.h"
#include "game/jielong/LevelManager.h"

namespace cizora {

/// The picture mode's current level.
class CaiGameManager final : public LevelManager, public Singleton<CaiGameManager> {
public:
    CaiGameManager();

    const ChengyucaiLevelInfo& getCurrLevelInfo() const { return info_; }
    /// The characters of the idiom, in order.
    std::vector<std::string> getAnswer() const;
    /// The candidates, in the order they are shown.
    const std::vector<std::string>& getSelectBoxList() const { return candidates_; }

private:
    int countLevels() const override;
    void loadLevel(int level) override;
    AppConfigList loadRules() const override;

    ChengyucaiLevelInfo info_;
    std::vector<std::string> candidates_;
};

}  // namespace cizora
