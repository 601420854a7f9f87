/*
 * Keeps the player's state under typed keys in the settings store, with thin static accessors over
 * them. Nothing is cached: a getter reads the store again, so a value set in one scene is seen at
 * once in the next. The constants at the end fix the type and fallback of a key, and the accessors
 * add a suffix where a date, a price or a step picks one of a family. init has to run before the
 * game reads its state, since it writes a new player's starting values and clears the marks of the
 * last start.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/app/StoredValue.h"

namespace cizora {

/// The player's persisted state. Whatever is set is on disk when the setter returns.
class UserDefaultUtil {
public:
    /// Gives a new player the starting values, and resets what lasts for one start only.
    static void init();
    // Settled by init and then unchanged until the next start, even if the player agrees in
    // between. Once it has become false it stays false.
    static bool getGameFristRun() { return kFristRun.get(); }

    // Progress. "JL" is the crossword mode and "Cai" the picture mode.
    static int getUserJLLevelID() { return kJLLevel.get(); }
    // Stored as given, without a check against the highest level.
    static void setUserJLLevelID(int level) { kJLLevel.set(level); }
    static int getUserCaiLevelID() { return kCaiLevel.get(); }
    static void setUserCaiLevelID(int level) { kCaiLevel.set(level); }
    static int getUserJLIsAllpass() { return kJLAllpass.get(); }
    // Kept as a number, not a flag, and nothing here limits it to 0 and 1.
    static void setUserJLIsAllpass(int allpass) { kJLAllpass.set(allpass); }
    static int getUserCaiIsAllpass() { return kCaiAllpass.get(); }
    static void setUserCaiIsAllpass(int allpass) { kCaiAllpass.set(allpass); }
    static void setUserJLLevelIDMax(int levels) { kJLLevelMax.set(levels); }
    static void setUserCaiLevelIDMax(int levels) { kCaiLevelMax.set(levels); }
    // The step is part of the key: step 3 is stored under "havaShowGuiderTip_3", so one step can
    // be reset without the others.
    static bool isHavaShowGuiderTip(int step) { return kGuideShown.get(std::to_string(step)); }
    static void setIsHavaShowGuiderTip(int step, bool shown) { kGuideShown.set(shown, std::to_string(step)); }

    // What the player owns. A negative delta spends, and nothing here checks the balance.
    static int getUserGoldCoin() { return kGoldCoin.get(); }
    // Replaces the balance, where addUserGoldCoin starts from the stored one. A figure read
    // earlier and set here undoes whatever was added in between.
    static void setUserGoldCoin(int coins) { kGoldCoin.set(coins); }
    // With 100 coins, a delta of -30 leaves 70 and one of -130 leaves -30, so the balance has to
    // be compared before spending.
    static void addUserGoldCoin(int delta) { kGoldCoin.add(delta); }
    static int getUserRainNum() { return kRain.get(); }
    static void addUserRainNum(int delta) { kRain.add(delta); }
    // This stock and the Cai one below are counted apart: spending here leaves the other alone.
    static int getUserAnswerNum() { return kAnswers.get(); }
    static void addUserAnswerNum(int delta) { kAnswers.add(delta); }
    static int getUserCaiAnswerNum() { return kCaiAnswers.get(); }
    static void addUserCaiAnswerNum(int delta) { kCaiAnswers.add(delta); }
    static int getUserCaiFilterNum() { return kCaiFilters.get(); }
    static void addUserCaiFilterNum(int delta) { kCaiFilters.add(delta); }

    // The account on the game server.
    static int getUserID() { return kUserID.get(); }
    // Until an ID has been stored, the getter gives 0.
    static void setUserID(int id) { kUserID.set(id); }
    /// The server's clock minus ours, in seconds.
    static int getSysOffTime() { return kSysOffTime.get(); }
    // With the server at 1000 and the device at 940 the offset is 60; adding it to the device's
    // time gives the server's.
    static void setSysOffTime(int seconds) { kSysOffTime.set(seconds); }
    static std::string getUserInvitationCode() { return kInvitationCode.get(); }
    static void setUserInvitationCode(const std::string& code) { kInvitationCode.set(code); }

    // The WeChat identity.
    static std::string getUserWxOpenid() { return kWxOpenid.get(); }
    static void setUserWxOpenid(const std::string& id) { kWxOpenid.set(id); }
    static std::string getUserWxUnionid() { return kWxUnionid.get(); }
    static void setUserWxUnionid(const std::string& id) { kWxUnionid.set(id); }
    static std::string getUserWxAvatarurl() { return kWxAvatarurl.get(); }
    static void setUserWxAvatarurl(const std::string& url) { kWxAvatarurl.set(url); }
    static std::string getUserWxNickName() { return kWxNickName.get(); }
    static void setUserWxNickName(const std::string& name) { kWxNickName.set(name); }
    static bool getUserWxIsLogin() { return kWxLogin.get(); }
    // Independent of the texts above: clearing it leaves the ids, the name and the avatar stored.
    static void setUserWxLogin(bool bound) { kWxLogin.set(bound); }

    // Switches and consent.
    static bool isOpenSound() { return kOpenSound.get(); }
    static void setOpenSound(bool on) { kOpenSound.set(on); }
    static bool isOpenMusic() { return kOpenMusic.get(); }
    static void setOpenMusic(bool on) { kOpenMusic.set(on); }
    static bool isHaveAgreeSecret() { return kAgreeSecret.get(); }
    /// Also tells the Java side.
    static void setHaveAgreeSecret(bool agreed);
    /// Also tells the Java side.
    static void setHaveLogin(bool loggedIn);
    // Stored like the rest, but init clears it, so it holds for one start. The same goes for the
    // mark below.
    static void setHaveShowAgreeWin(bool shown) { kAgreeWinShown.set(shown); }
    static void setHaveShowRealNameWin(bool shown) { kRealNameWinShown.set(shown); }

    // Whose turn it is among the ad networks.
    static int getInterstitialShowCount() { return kInterstitialTurn.get(); }
    // A position in the cycle of networks, not a running total: InterstitialUtil stores the next
    // position after each show.
    static void setInterstitialShowCount(int position) { kInterstitialTurn.set(position); }
    static int getRewardVideoShowCount() { return kRewardVideoTurn.get(); }
    static void setRewardVideoShowCount(int position) { kRewardVideoTurn.set(position); }
    static int getFlowType() { return kFlowType.get(); }
    // 1 puts "bud" next and 2 puts "gdt" next. FlowAdapter changes it only while both networks are
    // open.
    static void setFlowTypet(int type) { kFlowType.set(type); }

    // Rewards that come once, or once in a while.
    static int getUserIsNew() { return kIsNew.get(); }
    // init stores 1 for a new player, while a missing key reads as 0.
    static void setUserIsNew(int isNew) { kIsNew.set(isNew); }
    static std::string getLastSigninDate() { return kLastSigninDate.get(); }
    // Stored apart from the day count: a sign-in takes both setters, and this one alone leaves the
    // streak as it was.
    static void setLastSigninDate(const std::string& date) { kLastSigninDate.set(date); }
    // The setter keeps 7 and turns 8 into 1; 0 is what a player without a stored day reads.
    static int getSigninCount() { return kSigninCount.get(); }
    /// A day past the seventh starts the streak again.
    static void setSigninCount(int day);
    static int getLuckDrawFuValue() { return kFuValue.get(); }
    static void setLuckDrawFuValue(int points) { kFuValue.set(points); }
    static bool isHaveCashNewWithPrice(int price) { return kCashNewUsed.get(std::to_string(price)); }
    // One mark for each price: 5 is stored under "haveCashNew_5", so using one price leaves the
    // others open.
    static void setHaveCashNewWithPrice(int price, bool used) { kCashNewUsed.set(used, std::to_string(price)); }
    static bool isHavaGetBubbleRrain(int bubble) { return kBubbleTaken.get(std::to_string(bubble)); }
    // The bubble's number is part of the stored key, so renumbering the bubbles would hand old
    // marks to other ones.
    static void setIsHavaGetBubbleRrain(int bubble, bool taken) { kBubbleTaken.set(taken, std::to_string(bubble)); }

    // When each cooldown last started, in milliseconds since the Unix epoch.
    static std::int64_t getUserRainLastTime() { return kRainTime.get(); }
    // The start is kept, not the time left, so a wait goes on while the game is closed. A missing
    // value reads as 0, the epoch itself, which lies decades back.
    static void setUserRainLastTime(std::int64_t time) { kRainTime.set(time); }
    static std::int64_t getRedPaperRainLastTime() { return kRedPaperRainTime.get(); }
    static void setRedPaperRainLastTime(std::int64_t time) { kRedPaperRainTime.set(time); }
    static std::int64_t getMainGoldCoinLastTime() { return kMainGoldCoinTime.get(); }
    static void setMainGoldCoinLastTime(std::int64_t time) { kMainGoldCoinTime.set(time); }

    // Daily counters. Without a date, they are today's.
    static int getMainVideoCount(const std::string& date) { return kMainVideos.get(date); }
    // The date is asked for at the call. The first call after midnight therefore starts a new key
    // from 0, and no reset is needed.
    static void addMainVideoOneCount() { kMainVideos.add(1, today()); }
    static int getRedPaperRainVideoCount(const std::string& date) { return kRedPaperRainVideos.get(date); }
    static void addRedPaperRainVideoOneCount() { kRedPaperRainVideos.add(1, today()); }
    static int getWitchVideoCount() { return kWatchedVideos.get(today()); }
    static void addWitchVideoCount() { kWatchedVideos.add(1, today()); }
    static int getFreeLuckDrawCount(const std::string& date) { return kFreeDraws.get(date); }
    // A date with nothing stored reads as 10, from the fallback of the key, so a new day needs no
    // write to begin.
    static void setFreeLuckDrawCount(const std::string& date, int draws) { kFreeDraws.set(draws, date); }

private:
    // Overwrites levels and balances without looking at them, so init calls it only while
    // kInitialised is unset.
    static void writeStartingValues();
    // Supplies the suffix of the daily keys. A change of its form would cut the counts already
    // stored for the day off from their readers.
    static std::string today();

    // Players' files hold these keys, so their spelling stays as it is.
    static constexpr StoredFlag kInitialised{"isHaveInitGame"};
    static constexpr StoredFlag kFristRun{"isFristRun"};

    static constexpr StoredInt kJLLevel{"userJLLevelID"};
    static constexpr StoredInt kCaiLevel{"userCaiLevelID"};
    static constexpr StoredInt kJLAllpass{"userJLIsAllpass"};
    static constexpr StoredInt kCaiAllpass{"userCaiIsAllpass"};
    static constexpr StoredInt kJLLevelMax{"userJLLevelIDMax"};
    static constexpr StoredInt kCaiLevelMax{"userCaiLevelIDMax"};
    // The closing underscore marks a key that is used with a suffix; the keys without one stand
    // alone.
    static constexpr StoredFlag kGuideShown{"havaShowGuiderTip_"};

    // A missing balance reads as 0, not as the starting stock: the 15 rain and the 3 of each tip
    // exist only once init has written them.
    static constexpr StoredInt kGoldCoin{"userGoldCoin"};
    static constexpr StoredInt kRain{"userRainNum"};
    static constexpr StoredInt kAnswers{"userAnswerNum"};
    static constexpr StoredInt kCaiAnswers{"userCaiAnswerNum"};
    static constexpr StoredInt kCaiFilters{"userCaiFilterNum"};

    static constexpr StoredInt kUserID{"userid"};
    static constexpr StoredInt kSysOffTime{"sysOffTime"};
    static constexpr StoredText kInvitationCode{"userInvitationCode"};

    static constexpr StoredText kWxOpenid{"userWxopenid"};
    static constexpr StoredText kWxUnionid{"userWxunionid"};
    static constexpr StoredText kWxAvatarurl{"userWxavatarurl"};
    static constexpr StoredText kWxNickName{"userWxnickname"};
    static constexpr StoredFlag kWxLogin{"userWxLogin"};

    // Sound and music are on through their fallbacks, as init writes neither switch.
    static constexpr StoredFlag kOpenSound{"openSound", true};
    static constexpr StoredFlag kOpenMusic{"openMusic", true};
    static constexpr StoredFlag kAgreeSecret{"agreeSecret"};
    static constexpr StoredFlag kHaveLogin{"haveLogin"};
    static constexpr StoredFlag kAgreeWinShown{"haveShowAgreeWin"};
    static constexpr StoredFlag kRealNameWinShown{"haveShowRealNameWin"};

    static constexpr StoredInt kInterstitialTurn{"interstitialShowCount", 1};
    static constexpr StoredInt kRewardVideoTurn{"rewardVideoShowCount", 1};
    // The fallback has to match kBudIsNext in FlowAdapter, since init does not write this key.
    static constexpr StoredInt kFlowType{"flowType", 1};

    static constexpr StoredInt kIsNew{"userIsNew"};
    static constexpr StoredText kLastSigninDate{"lastSigninDate"};
    static constexpr StoredInt kSigninCount{"signinCount"};
    static constexpr StoredInt kFuValue{"luckDrawFuValue"};
    static constexpr StoredFlag kCashNewUsed{"haveCashNew_"};
    static constexpr StoredFlag kBubbleTaken{"havaGetBubbleRrain_"};

    // Times are kept as text because milliseconds since 1970 do not fit an int: 1700000000000
    // against a limit of 2147483647.
    static constexpr StoredTime kRainTime{"userRainLastTime"};
    static constexpr StoredTime kRedPaperRainTime{"redPaperRainLastTime"};
    static constexpr StoredTime kMainGoldCoinTime{"mainGoldCoinLastTime"};

    static constexpr StoredInt kMainVideos{"mainVideoCount_"};
    static constexpr StoredInt kRedPaperRainVideos{"redPaperRainVideoCount_"};
    static constexpr StoredInt kWatchedVideos{"witchVideoCount_"};
    static constexpr StoredInt kFreeDraws{"freeLuckDrawCount_", 10};
};

}  // namespace cizora
