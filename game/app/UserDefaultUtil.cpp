#include "game/app/UserDefaultUtil.h"

#include "engine/Runtime.h"
#include "engine/storage/Settings.h"
#include "game/app/AppActivity.h"
#include "game/app/GameCommentUtil.h"

namespace cizora {
namespace {

constexpr int kStartingRain = 15;
constexpr int kStartingTips = 3;
constexpr int kSigninDays = 7;

}  // namespace

void UserDefaultUtil::init() {
    const bool isFirstStart = !kInitialised.get();
    if (isFirstStart) writeStartingValues();
    // A player who left at the consent has not played yet, so the next start is still the first run.
    kFristRun.set(isFirstStart || (kFristRun.get() && !kAgreeSecret.get()));
    // Last, so that a first start that is killed half-way is made again.
    kInitialised.set(true);

    setHaveLogin(false);
    setHaveShowAgreeWin(false);
    setHaveShowRealNameWin(false);
}

void UserDefaultUtil::writeStartingValues() {
    kJLLevel.set(1);
    kCaiLevel.set(1);
    kGoldCoin.set(0);
    kRain.set(kStartingRain);
    kAnswers.set(kStartingTips);
    kCaiAnswers.set(kStartingTips);
    kCaiFilters.set(kStartingTips);
    engine::settings().setDouble("userStartTime", static_cast<double>(GameCommentUtil::getCurrentTime()));
    kIsNew.set(1);
}

void UserDefaultUtil::setHaveAgreeSecret(bool agreed) {
    kAgreeSecret.set(agreed);
    AppActivity::call("setHaveAgreeSecre", AppActivity::flag(agreed));
}

void UserDefaultUtil::setHaveLogin(bool loggedIn) {
    kHaveLogin.set(loggedIn);
    AppActivity::call("setHaveLogin", AppActivity::flag(loggedIn));
}

void UserDefaultUtil::setSigninCount(int day) {
    kSigninCount.set(day <= kSigninDays ? day : 1);
}

std::string UserDefaultUtil::today() {
    return GameCommentUtil::getCurrentDate();
}

}  // namespace cizora
