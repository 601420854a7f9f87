/*
 * Answers the game's static calls at once from the rig's table, and for ads and logins also plans
 * native calls back into the game. These wait in order of their due times until callBack() finds
 * that the rig's clock has reached them. A call out of turn goes through the same planning, so the
 * game may hear of an ad or a login it never asked for.
 */
#include "tests/monkey/FickleActivity.h"

#include "game/bridge/JniTestHelper.h"

namespace monkey {
namespace {

using namespace cizora::JniTestHelper;

constexpr std::string_view kGdtVideo = "showGDTRewardVideo";
constexpr std::string_view kBudVideo = "showBudRewardVideo";
constexpr std::string_view kGdtInterstitial = "showGDTInterstitial";
constexpr std::string_view kBudInterstitial = "showBudScreenVideo";
constexpr std::string_view kLogin = "weiXinLogin";

}  // namespace

FickleActivity::FickleActivity(rig::Rig& rig, Dice& dice) : rig_(rig), dice_(dice) {
    rig_.java.forwardTo = this;
}

void FickleActivity::callBack() {
    while (!calls_.empty() && calls_.begin()->first <= rig_.clock.steadyTime()) {
        // Taken out of the queue before it runs, so that it can plan further calls or have the
        // queue cleared meanwhile. A new call that is due at once still runs in this loop.
        calls_.extract(calls_.begin()).mapped()();
    }
}

void FickleActivity::callOutOfTurn() {
    planAnswerTo(dice_.among({kGdtVideo, kBudVideo, kGdtInterstitial, kBudInterstitial, kLogin}));
}

void FickleActivity::forgetAll() {
    calls_.clear();
    askedToQuit_ = false;
}

std::string FickleActivity::callStatic(const engine::JavaCall& call) {
    // The last such call decides: any text but "0" takes the wish to quit back.
    if (call.method == "setHaveAgreeSecre") askedToQuit_ = std::get<std::string>(call.arguments.front()) == "0";
    planAnswerTo(call.method);
    return rig_.java.answers[call.method];
}

void FickleActivity::planAnswerTo(std::string_view method) {
    // The outcome is drawn when the call is planned, not when it is due.
    const auto either = [this](const char* usual, const char* other) { return dice_.oneIn(4) ? other : usual; };
    if (method == kGdtVideo) plan(gdtRewardVideoWillShow, std::bind_front(gdtRewardVideoFinished, either("1", "0")));
    if (method == kBudVideo) plan(budRewardVideoWillShow, std::bind_front(budRewardVideoFinished, either("1", "0")));
    if (method == kGdtInterstitial) plan(gdtInterstitialWillShow, gdtInterstitialFinished);
    if (method == kBudInterstitial) plan(budScreenVideoWillShow, budScreenVideoFinished);
    if (method == kLogin) plan([] {}, std::bind_front(winXinLoginOnResp, either("monkey", "")));
}

void FickleActivity::plan(const Call& willShow, const Call& finished) {
    engine::Seconds time = rig_.clock.steadyTime();
    // One in eight is never announced, yet may still end.
    if (!dice_.oneIn(8)) calls_.emplace(time, willShow);
    // Of eight equal chances, one gives no ending, six give one and one gives two.
    for (int endings = dice_.among({0, 1, 1, 1, 1, 1, 1, 2}); endings > 0; --endings) {
        // Delays add up: 0.3 and then 3.0 put the second ending 3.3 seconds after the request.
        // With 0.0 the ending still follows the announcement, since a multimap keeps equal keys in
        // the order of insertion.
        time += engine::Seconds(dice_.among({0.0, 0.0, 0.05, 0.3, 1.0, 3.0, 20.0}));
        calls_.emplace(time, finished);
    }
}

}  // namespace monkey
