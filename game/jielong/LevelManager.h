#pragma once

#include <string_view>

#include "game/data/ConfigRecords.h"

namespace cizora {

/// What sets one play mode's progress apart from the other's.
struct PlayMode {
    int type;          ///< Its number in `app_config` and on the server.
    int defaultCoins;  ///< What a coin rule pays when it names no amount.
    int (*getLevel)();
    void (*setLevel)(int);
    int (*getAllpass)();
    void (*setAllpass)(int);
    void (*setLevelMax)(int);
};

/// The way through the levels of a play mode, and the server's rules for each of them.
class LevelManager {
public:
    virtual ~LevelManager() = default;

    /// Reads the number of levels and the rules as they are now.
    void initGameData();
    /// A number past the last level stands, and shows the last level's content.
    void initCurrLevelData(int level);
    /// Stores the progress, and loads the next level.
    void initNextLevelData();
    /// Stores and reports that the current level is cleared, unless the player has been further before.
    void storeProgress() const;
    /// Stores and reports that every level is cleared, and loads the first again.
    void startOver();

    int getCurrLevelNum() const { return currLevel_; }
    int getMaxLevelNum() const { return maxLevel_; }
    bool isLastLevel() const { return currLevel_ >= maxLevel_; }

    /// The first rule of that name; id 0 when there is none.
    AppConfigInfo getAppConfigInfo(std::string_view name) const;
    bool isShowWithConfig(std::string_view name, int level) const;
    int getCoinWithConfig(std::string_view name, int level) const;

protected:
    explicit LevelManager(const PlayMode& mode) : mode_(mode) {}

    virtual int countLevels() const = 0;
    virtual void loadLevel(int level) = 0;
    /// The mode's rules, those that prevail first.
    virtual AppConfigList loadRules() const;

private:
    PlayMode mode_;
    int currLevel_ = 0;
    int maxLevel_ = 0;
    AppConfigList rules_;
};

}  // namespace cizora
