/*
 * Picks one of two ad networks by a stored position in a repeating turn, shows its video and
 * brings the outcome back to the listening screen. The remote switches supply the turn's length
 * and each network's slots, so initAppConfigInfo has to run before they can have an effect.
 * Showing a video moves the position on. The calls to adWillShow and adFinished pause the music
 * and, after a short delay, release it along with the outcome.
 */
#include "game/bridge/RewardVideoUtil.h"

#include "engine/core/Timers.h"
#include "game/app/AppActivity.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

constexpr auto kBudFlag = "open_bud_rewardvideo";
constexpr auto kGdtFlag = "open_gdt_rewardvideo";
constexpr int kDefaultTurnLength = 2;

// The screen hears of the end from the frame loop, once the game is in front again.
constexpr engine::Seconds kOutcomeDelay{0.1};

}  // namespace

void RewardVideoUtil::initPlatform() {
    requestVideoReward();
    maxMod_ = getRewardvideoMod();
    if (maxMod_ < 1) maxMod_ = kDefaultTurnLength;
}

void RewardVideoUtil::requestVideoReward() {
    nextNetwork().request(*this);
}

void RewardVideoUtil::showVideoReward() {
    if (remote_.exist()) setMaxMod();
    nextNetwork().show(*this);
    // Moved on only after nextNetwork() has used the current position. With a length of 2 the
    // positions run 1, 2, 1; a stored position outside the turn goes back to 1.
    UserDefaultUtil::setRewardVideoShowCount(turn().nextPosition());
}

void RewardVideoUtil::initAppConfigInfo() {
    remote_ = RemoteSwitches::load();
    AppActivity::call("isOpenGDTAndBudSplash", AppActivity::flag(remote_.isOn("open_gdt_splash")),
                      AppActivity::flag(remote_.isOn("open_bud_splash")));
}

bool RewardVideoUtil::isShowRewardVideo() const {
    return UserDefaultUtil::getWitchVideoCount() <= getMaxVideoCount();
}

bool RewardVideoUtil::isOpenMainRewardVideo() const {
    const int watched = UserDefaultUtil::getMainVideoCount(GameCommentUtil::getCurrentDate());
    return isWithinCap("main_rewardvideo_count", watched);
}

bool RewardVideoUtil::isOpenRedPaperRainVideo() const {
    const int watched = UserDefaultUtil::getRedPaperRainVideoCount(GameCommentUtil::getCurrentDate());
    return isWithinCap("redpaperrain_video_count", watched);
}

bool RewardVideoUtil::isWithinCap(const char* key, int count) const {
    const auto cap = remote_.number(key);
    return !cap || count <= *cap;
}

void RewardVideoUtil::adWillShow() {
    // Without a listener the music is left alone, and the matching end() later does nothing.
    auto* screen = getDelegate();
    if (!screen) return;
    musicPause_.begin();
    screen->rewardVideoWillShow();
}

void RewardVideoUtil::adFinished(bool rewarded) {
    engine::timers().after(rewarded ? "rewardVideoFinishedSuccessTimer" : "rewardVideoFinishedFailTimer", kOutcomeDelay,
                           [this, rewarded] { deliverOutcome(rewarded); });
}

// Ends the pause before looking for a listener, so the music comes back even if the screen has
// left during the delay.
void RewardVideoUtil::deliverOutcome(bool rewarded) {
    musicPause_.end();
    if (auto* screen = getDelegate()) screen->rewardVideoFinished(rewarded, rewarded);
}

int RewardVideoUtil::getRewardvideoMod() const {
    return remote_.number("rewardvideo_mod").value_or(kDefaultTurnLength);
}

void RewardVideoUtil::setMaxMod() {
    maxMod_ = getRewardvideoMod();
    // Reached only when the server gives a value below 1, since an absent one reads as 2. Then
    // each network that is switched on gets one position: both flags on give 2, one gives 1.
    if (maxMod_ < 1) maxMod_ = remote_.countOn({kBudFlag, kGdtFlag});
}

NetworkTurn RewardVideoUtil::turn() const {
    return {UserDefaultUtil::getRewardVideoShowCount(), maxMod_};
}

/// A network's slot is one position, or a list of them framed by commas, as in ",1,3,".
bool RewardVideoUtil::serves(const char* flagKey, const char* slotKey) const {
    if (!remote_.isOn(flagKey)) return false;
    // The commas keep position 1 from matching inside ",11,"; position 3 is found in ",1,3,".
    const std::string listed = "," + std::to_string(turn().position) + ",";
    // A single slot must also lie within the turn's length; a list is matched by its text alone.
    return turn().isAt(remote_.number(slotKey)) ||
           remote_.getValueFromConfig(slotKey).find(listed) != std::string::npos;
}

bool RewardVideoUtil::isShowBu() const {
    return serves(kBudFlag, "bud_mod_rewardvideo");
}

bool RewardVideoUtil::isShowGDT() const {
    return serves(kGdtFlag, "gdt_mod_rewardvideo");
}

/// "bud" wins a tie, and takes any position that nobody claims.
FullScreenAdAdapter& RewardVideoUtil::nextNetwork() const {
    if (isShowGDT() && !isShowBu()) return *GDTRewardVideoAdapter::getInstance();
    return *BudRewardVideoAdapter::getInstance();
}

}  // namespace cizora
