/*
 * Assembles the home scene and keeps its figures current. init() builds the parts, asks for the
 * user's data and shows the visit popups; onEnter() joins the rain schedule and refreshes the
 * display, and onExit() leaves the schedule. The header shows stored values, so a change to them
 * is followed by updateValue() or updateUIStatus(). Gained rain is shown as drops that fly to the
 * header through addRainNum(), and starting the crossword spends one drop when its flight ends.
 */
#include "game/home/GameMain.h"

#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/FlowAdapter.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/cai/GameCaiPlay.h"
#include "game/home/ActivityMenu.h"
#include "game/home/CashTip.h"
#include "game/home/FreeCoinButton.h"
#include "game/home/GameSetting.h"
#include "game/home/GradeScroll.h"
#include "game/home/LivelyItems.h"
#include "game/home/RainBubbles.h"
#include "game/home/RedPaperRainButton.h"
#include "game/home/SoundPanel.h"
#include "game/jielong/GameJLPlay.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/CoinHeader.h"
#include "game/ui/Flights.h"
#include "game/ui/RainHeader.h"

namespace cizora {
namespace {

enum Tag { kSoundPanelTag = 15, kStartTag = 17 };
constexpr auto kUserInfo = "saveUserInfo";

// Positions are fractions of the tree's size, so the coins keep to their branches if the picture
// changes size.
void hangCoins(Node& tree) {
    for (const Vec2 branch : {Vec2{0.25, 0.82}, {0.5, 0.95}, {0.75, 0.82}}) {
        tree.add(picture("main_coin.png"), tree.size().at(branch.x, branch.y))->setScale(0.66);
    }
}

// Handed to flySpentDrop() as the last step, so the rain is taken when the drop lands and not at
// the touch.
void enterCrossword() {
    UserDefaultUtil::addUserRainNum(-1);
    stage().replace(GameJLPlay::createScene());
}

void touchCai() {
    GameSoundUtil::playSound(Sound::Click);
    stage().replace(GameCaiPlay::createScene());
}

void toAbout() {
    GameSoundUtil::playSound(Sound::Click);
    stage().push(GameSetting::createScene());
}

}  // namespace

// The parts must exist first: updateUIStatus() uses the header and the rain button without
// checking them, and the visit popups need start_.
void GameMain::init() {
    spriteCreate();
    menuCreate();
    menuCreateBtn();

    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData(kUserInfo);
    // Called here without waiting for the reply, and again when it arrives.
    RewardVideoUtil::getInstance()->initAppConfigInfo();

    visitPopups_ = std::make_unique<VisitPopups>(*this, *start_, [this] { updateUIStatus(); });
    visitPopups_->show();
}

void GameMain::spriteCreate() {
    createGarden();
    createHeader();
    add(std::make_shared<RainBubbles>([this](Vec2 position) { addRainNum(1, position); }));
}

void GameMain::menuCreate() {
    createPlayButtons();
    createCornerButtons();
}

void GameMain::menuCreateBtn() {
    add(std::make_shared<ActivityMenu>());
    redPaperRain_ = add(std::make_shared<RedPaperRainButton>());
}

void GameMain::createGarden() {
    const auto garden = add(picture("main_bg.png"), screen().centre());
    // Scales the garden to the width of the screen: a picture 1500 wide on a screen of 750 gets
    // 0.5. The test keeps a missing picture, which may have no width, out of the division.
    if (garden->hasPicture()) garden->setScale(screen().width / garden->width());

    const auto tree = add(picture("main_tree_bg.png"), screen().at(0.52, 0.42));
    if (RewardVideoUtil::getInstance()->isOpenCash()) hangCoins(*tree);
    add(std::make_shared<FreeCoinButton>(*tree, [this] { updateUIStatus(); }));
}

// The coin panel comes first, because the rain header and the cash tip take it in their
// constructors.
void GameMain::createHeader() {
    coins_ = add(std::make_shared<CoinHeader>());
    rain_ = add(std::make_shared<RainHeader>(coins_->panel(), [this] { getRainTouchDown(); }));
    cashTip_ = add(std::make_shared<CashTip>(coins_->panel()));
    grade_ = add(std::make_shared<GradeScroll>(), screen().at(0.5, 0.778));
}

void GameMain::createPlayButtons() {
    start_ = menuItem({"main_start_btn.png", "main_start_on_btn.png"}, [this] { touchStartGame(); });
    add(tagged(kStartTag, start_), screen().at(0.5, 0.19));
    start_->run(heartbeat({0.9, 1.2}, 1.5s));

    const auto cai = menuItem({"main_btn/main_kuatucai_btn.png", "main_btn/main_kuatucai_on_btn.png"}, touchCai);
    add(cai, start_->at(0, -1.3));
    // The target is a fixed point, worked out once from the starting position. The button ends its
    // first hop 10 higher and then hops on the spot, instead of creeping upwards with each round.
    cai->run(act::forever(act::sequence({act::jumpTo(0.4s, cai->position() + Vec2{0, 10}, 10, 2), act::wait(3s)})));
}

void GameMain::createCornerButtons() {
    const auto sound = menuItem({"main_sound_btn.png", "main_sound_on_btn.png"}, [this] { toSetting(); });
    add(sound, screen().at(1, 1) - sound->size().at(0.8, 1.2));
    add(menuItem({"main_setting.png", "main_setting_on.png"}, toAbout), sound->at(0, -1.5));

    soundPanel_ = tagged(kSoundPanelTag, std::make_shared<SoundPanel>());
    // Starts hidden; toSetting() turns it on and off.
    add(soundPanel_, sound->position() - soundPanel_->size().at(0.3, 0.67))->setVisible(false);
}

void GameMain::onEnter() {
    GameSoundUtil::playMusic();
    refill_ = JLRainScheduleUtil::getInstance()->initSchedule(*this);
    // The scene has registered by now, so anything that the check reports has somewhere to go.
    JLRainScheduleUtil::getInstance()->checkSchedule();
    updateUIStatus();
    FlowAdapter::getInstance()->hiddenFlow();
}

void GameMain::onExit() {
    refill_.reset();
    JLRainScheduleUtil::getInstance()->stopSchedule();
    replies_.reset();
}

void GameMain::updateValue() {
    coins_->updateValue();
    rain_->updateValue();
    grade_->updateValue();
}

void GameMain::updateUIStatus() {
    updateValue();
    cashTip_->updateUIStatus();
    redPaperRain_->update();
}

void GameMain::dataRequestCompleted(const std::string& tag) {
    if (tag != kUserInfo) return;
    // Read again now that the reply is in, and before updateUIStatus(), because the cash tip's
    // visibility depends on the switches.
    RewardVideoUtil::getInstance()->initAppConfigInfo();
    updateUIStatus();
}

void GameMain::touchStartGame() {
    GameSoundUtil::playSound(Sound::Click);
    // A single rain is enough: it passes this test, and enterCrossword() then brings the count to
    // 0.
    if (UserDefaultUtil::getUserRainNum() <= 0) {
        offerRain();
        return;
    }
    // The scene is about to go: a second touch would pay twice, or start a video whose reward nobody is left to pay.
    add(std::make_shared<Modal>(0), kPopupZ);
    flySpentDrop(*this, rain_->iconPosition(), start_->at(0.3, 0.1), 0, enterCrossword);
}

void GameMain::toSetting() {
    GameSoundUtil::playSound(Sound::Click);
    soundPanel_->setVisible(!soundPanel_->isVisible());
}

void GameMain::getRainTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    offerRain().updateTitle(JLRainLayer::kAskedForTitle);
}

JLRainLayer& GameMain::offerRain() {
    // GameMain inherits the delegate privately, so the conversion has to be made inside the class;
    // code outside could not make it.
    JLRainLayerDelegate& self = *this;
    return *add(JLRainLayer::create(self), kPopupZ);
}

void GameMain::jlrainLayerGainRainSuccess() {
    // Stored here, because jlRainScheduleRecoveryNum() shows the drops but does not add them to
    // the count.
    UserDefaultUtil::addUserRainNum(JLRainLayer::kTokens);
    jlRainScheduleRecoveryNum(JLRainLayer::kTokens);
}

void GameMain::jlRainScheduleRecoveryTimer(const std::string& countdown) {
    rain_->setCountdown(countdown);
    updateValue();
}

void GameMain::jlRainScheduleRecoveryNum(int count) {
    addRainNum(count, RainHeader::refillSource());
}

void GameMain::addRainNum(int count, Vec2 from) {
    // The callback reads the stored figures again once the drops have flown, so this method
    // changes no count itself.
    flyRainDrops(*this, count, from, rain_->iconPosition(), [this] { updateValue(); });
}

}  // namespace cizora
