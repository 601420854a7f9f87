#include "game/launch/GameWelcome.h"

#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/data/DBUtil.h"
#include "game/net/HttpRequestUtil.h"

namespace cizora {
namespace {

enum Tag { kNoticeTag = 9, kAgreementTag = 26 };

constexpr int kAgreementZ = 4;
constexpr Seconds kAdsDelay = 1s;
constexpr Seconds kHomeDelay = 3s;
// Time to read the notice before the host closes the game.
constexpr Seconds kRefusalDelay = 3s;

void initRewardVideo() {
    RewardVideoUtil::getInstance()->initPlatform();
}

void toCloseAppTimer() {
    UserDefaultUtil::setHaveAgreeSecret(false);
}

}  // namespace

void GameWelcome::init() {
    DBUtil::getInstance()->initDB();
    UserDefaultUtil::init();
    GameSoundUtil::preloadSound();
    spriteCreate();
    showStartAgreemennt();
}

void GameWelcome::spriteCreate() {
    add(backdrop("welcome_bg.png"));
    refusalNotice_ =
        boldText("不同意隐私政策，无法继续使用本产品。\n即将退出本产品...", 36, kBrown, {.lineSpacing = 10});
    add(tagged(kNoticeTag, refusalNotice_), screen().at(0.5, 0.3))->setVisible(false);
}

void GameWelcome::showStartAgreemennt() {
    if (UserDefaultUtil::isHaveAgreeSecret()) return handOver();
    UserDefaultUtil::setHaveShowAgreeWin(true);
    add(tagged(kAgreementTag, AgreementLayer::create(*this)), kAgreementZ);
}

void GameWelcome::handOver() {
    HttpRequestUtil::getInstance()->initData();
    timers().after("initRewardVideo", kAdsDelay, initRewardVideo);
    timers().after("toGameMain", kHomeDelay, doors::goHome);
}

void GameWelcome::agreementLayerOK() {
    UserDefaultUtil::setHaveAgreeSecret(true);
    handOver();
}

void GameWelcome::agreementLayerCancel() {
    refusalNotice_->setVisible(true);
    timers().after("toCloseAppTimer", kRefusalDelay, toCloseAppTimer);
}

}  // namespace cizora
