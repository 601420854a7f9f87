/*
 * Checks the rules that decide by level number or by elapsed time, without a level on screen. Free
 * functions are tested on tables of numbers, GameManager on its coin rules and on what it stores
 * and reports, and the rain refill on the tokens it adds and the messages it sends. RainRefill is
 * itself the refill's listener, so whatever the schedule says ends up in one list in the order it
 * was said.
 */
#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/JLRainScheduleUtil.h"
#include "game/jielong/LevelSchedule.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LevelRule, SelectsItsStartAndEveryStepButTheSkippedOnes) {
    struct Case {
        int start, step, skip;
        std::vector<int> levels;
    };
    // The skip number drops levels divisible by it: 3, 7, 11, 15 loses 15 for a skip of 5. The
    // start is exempt, so 20 stays with a skip of 20 while 40 goes. A step of 0 selects the start
    // alone, and a negative number anywhere selects nothing. In the last case, level minus start
    // would overflow an int.
    const Case cases[] = {
        {3, 10, 0, {3, 13, 23, 33}},
        {3, 4, 5, {3, 7, 11, 19, 23, 27, 31, 39}},
        {20, 10, 20, {20, 30}},
        {10, 0, 0, {10}},
        {-1, 2, 0, {}},
        {3, -1, 0, {}},
        {3, 4, -1, {}},
        {INT_MIN, INT_MAX, 0, {}},
    };
    for (const auto& [start, step, skip, levels] : cases) {
        std::vector<int> selected;
        for (int level = 1; level <= 40; ++level) {
            if (ruleSelects({.id = 1, .startnum = start, .addnum = step, .removenum = skip}, level)) {
                selected.push_back(level);
            }
        }
        EXPECT_EQ(selected, levels) << start << " " << step << " " << skip;
    }
    EXPECT_FALSE(ruleSelects({}, 0));
}

TEST(LevelRule, TheFirstCoinRuleThatPaysDecides) {
    // Level 8 fits all three rules. The first pays 0 and is passed over, the second pays 300.9 cut
    // to 300, and the third is not reached. Level 5 is -1 + 2 * 3, so a negative start is valid
    // here, unlike in ruleSelects.
    const auto rules = "startnum=3&addnum=5&gold=0#startnum=3&addnum=5&gold=300.9#startnum=-1&addnum=3&gold=50";
    EXPECT_EQ(coinsByRules(rules, 8), 300);
    EXPECT_EQ(coinsByRules(rules, 5), 50);
    EXPECT_EQ(coinsByRules(rules, 4), std::nullopt);
    EXPECT_EQ(coinsByRules("startnum=1&gold=7coins#", 1), std::nullopt);
}

class Levels : public rig::GameTest {
protected:
    Levels() { boot(rig::Cash::On); }
    static GameManager& levels() { return *GameManager::getInstance(); }
};

TEST_F(Levels, CoinRulesHoldOnlyWithCashOnAndBeforeTheAllPass) {
    // The row inserted second has the lower sortby and must win. Where no rule applies, the amount
    // is 90.
    editContent(
        "insert into app_config (name, type, sortby, config_params) values"
        " ('prize', 1, 2, 'startnum=3&gold=1'), ('prize', 1, 1, 'startnum=3&gold=300')");
    levels().initGameData();
    EXPECT_EQ(levels().getCoinWithConfig("prize", 3), 300);
    EXPECT_EQ(levels().getCoinWithConfig("prize", 4), 90);
    EXPECT_EQ(levels().getCoinWithConfig("unknown", 3), 90);

    UserDefaultUtil::setUserJLIsAllpass(1);
    EXPECT_EQ(levels().getCoinWithConfig("prize", 3), 90);
    // The all-pass is taken back so that the missing cash switches alone explain the next 90.
    UserDefaultUtil::setUserJLIsAllpass(0);
    RewardVideoUtil::getInstance()->setFixedSwitches({});
    EXPECT_EQ(levels().getCoinWithConfig("prize", 3), 90);
}

TEST_F(Levels, OnlyNewGroundIsStoredAndReported) {
    UserDefaultUtil::setUserJLLevelID(4);
    levels().initGameData();
    // Going from 3 to 4 reaches the stored level again and reports nothing. The step to 5 is new.
    levels().initCurrLevelData(3);
    levels().initNextLevelData();
    EXPECT_THAT(http.requests, IsEmpty());

    levels().initNextLevelData();
    EXPECT_EQ(UserDefaultUtil::getUserJLLevelID(), 5);
    EXPECT_EQ(http.requests.size(), 1);
}

class RainRefill : public rig::GameTest, public JLRainScheduleUtilDelegate {
protected:
    RainRefill() { boot(); }

    void enterWith(int tokens, std::chrono::milliseconds sinceRefill) {
        UserDefaultUtil::addUserRainNum(tokens - UserDefaultUtil::getUserRainNum());
        UserDefaultUtil::setUserRainLastTime(GameCommentUtil::getCurrentTime() - sinceRefill.count());
        // Emptied before initSchedule, because catching up already sends a message.
        heard.clear();
        listening = refill().initSchedule(*this);
    }
    static JLRainScheduleUtil& refill() { return *JLRainScheduleUtil::getInstance(); }

    void jlRainScheduleRecoveryTimer(const std::string& countdown) override { heard.push_back(countdown); }
    void jlRainScheduleRecoveryNum(int added) override { heard.push_back("+" + std::to_string(added)); }

    std::vector<std::string> heard;
    // Declared after the list, so it is destroyed first and the listening ends while the list
    // still exists.
    Listening listening;
};

TEST_F(RainRefill, EnteringCatchesUpToAFullStore) {
    struct Case {
        int before;
        std::chrono::seconds away;
        int after;
        bool stamps;
    };
    // A token takes 180 seconds: ten minutes add three to 2, but just one to 14, as 15 is full. A
    // store above 15 is left alone yet stamped. A last refill in the future changes nothing.
    const Case cases[] = {
        {14, 10min, 15, true}, {2, 10min, 5, true}, {12, 100s, 12, false}, {17, 1h, 17, true}, {3, -1h, 3, false}};
    for (const auto& [before, away, after, stamps] : cases) {
        SCOPED_TRACE(before);
        enterWith(before, away);
        EXPECT_EQ(UserDefaultUtil::getUserRainNum(), after);
        EXPECT_EQ(UserDefaultUtil::getUserRainLastTime() == GameCommentUtil::getCurrentTime(), stamps);
        EXPECT_EQ(heard.size(), after > before ? 1 : 0);
    }
}

TEST_F(RainRefill, OneTickCountsDownAddsTheTokenAndStopsWhenFull) {
    // With 2.5 seconds to go, the first tick a second later rounds 1.5 up to 0:02. The second
    // checkSchedule must not start another tick, or messages would come twice.
    enterWith(14, 177500ms);
    refill().checkSchedule();
    refill().checkSchedule();
    wait(10s);
    EXPECT_THAT(heard, ElementsAre("0:02", "0:01", "+1", "0"));

    enterWith(3, 114500ms);
    refill().checkSchedule();
    wait(1s);
    refill().stopSchedule();
    wait(2s);
    EXPECT_THAT(heard, ElementsAre("1:05"));
}

TEST_F(RainRefill, TokensComeWithNobodyListening) {
    enterWith(3, 179s);
    refill().checkSchedule();
    listening.reset();
    wait(3s);
    EXPECT_EQ(UserDefaultUtil::getUserRainNum(), 4);
}

TEST_F(RainRefill, AnIntervalBelowOneAddsNothing) {
    // Such an interval must not be divided by or counted as time gained.
    for (const std::string interval : {"0", "-5"}) {
        setRemoteSwitches("rain_recovery_timer=" + interval);
        enterWith(3, 1h);
        refill().checkSchedule();
        wait(2s);
        EXPECT_EQ(UserDefaultUtil::getUserRainNum(), 3);
    }
}

}  // namespace
}  // namespace cizora
