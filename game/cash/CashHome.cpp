/*
 * Builds the account hub and opens the other cash pages from it. menuCreate makes the nodes and
 * places many of them relative to earlier ones. onEnter then fills in what can change, namely the
 * head picture, the name, the login buttons and the balance, so a later entry shows the values of
 * that moment. The banner is requested on entry and hidden on exit.
 */
#include "game/cash/CashHome.h"

#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/BannerAdapter.h"
#include "game/bridge/FlowAdapter.h"
#include "game/cash/CashInvitation.h"
#include "game/cash/CashLook.h"
#include "game/cash/CashOut.h"
#include "game/cash/CashWallet.h"
#include "game/home/GameSetting.h"
#include "game/ui/Fitting.h"
#include "game/ui/HeadPicture.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

enum Tag { kHeadFrameTag = 8, kHeadTag, kNameTag, kLoginTag, kLogoutTag, kBalanceTag };

constexpr auto kLargeHeadFrame = "main_head_bg.png";

void toCash() {
    GameSoundUtil::playSound(Sound::Click);
    stage().push(CashOut::createScene());
}

void toMyWallet() {
    GameSoundUtil::playSound(Sound::Click);
    stage().push(CashWallet::createScene());
}

void toShare() {
    GameSoundUtil::playSound(Sound::Click);
    // onExit hides the banner but not the flow, so both are hidden here before the hub opens.
    BannerAdapter::getInstance()->hiddenBanner();
    FlowAdapter::getInstance()->hiddenFlow();
    doors::openIncomeHub();
}

void toSetting() {
    GameSoundUtil::playSound(Sound::Click);
    stage().push(GameSetting::createScene());
}

engine::Action heartbeat() {
    // A beat takes 0.4 s, so two beats and the pause make a cycle of 2.8 s. It ends at 1.1, which
    // keeps the button slightly enlarged during the pause.
    const auto beat = act::sequence({act::scaleTo(0.2s, 1.3), act::scaleTo(0.2s, 1.1)});
    return act::forever(act::sequence({beat, beat, act::wait(2s)}));
}

}  // namespace

void CashHome::onEnter() {
    createUserHeadImage();
    createUserInfo();
    updateValue();
    BannerAdapter::getInstance()->requestBanner();
}

void CashHome::onExit() {
    // Drops the login registration; without this call the page would go on listening after it was
    // left.
    AccountPage::onExit();
    BannerAdapter::getInstance()->hiddenBanner();
}

void CashHome::menuCreate() {
    addScenery();
    // Must come before the rest: the code frame is placed from name_, and createMenu uses the
    // height of headFrame_.
    createPlayer();

    const auto code = invitationCodeFrame();
    add(code, name_->position() - code->size().at(0, 3));
    addInvitationCode(*this, *code);

    const auto panel = picture("cash_home_info_bg.png");
    add(panel, code->position() - panel->size().at(0, 0.65));
    createBalance(*panel);
    createDoors(*panel);
    createMenu();
}

void CashHome::createPlayer() {
    headFrame_ = add(tagged(kHeadFrameTag, hangingPanel(kLargeHeadFrame, 1)));

    name_ = tagged(kNameTag, boldText("", 42, kBrown));
    add(name_, headFrame_->at(0, -0.5) - name_->size().at(0, 0.8));

    login_ = button({"cash_home_login_btn.png", "cash_home_login_on_btn.png"}, [this] { toLogin(); });
    logout_ = button({"cash_home_loginout_btn.png", "cash_home_loginout_on_btn.png"}, [this] { toLoginOut(); });
    // Both buttons hang below the name in the same place, because createUserInfo shows one and
    // hides the other.
    add(tagged(kLoginTag, login_), name_->position() - login_->size().at(0, 0.9));
    add(tagged(kLogoutTag, logout_), name_->position() - logout_->size().at(0, 0.9));
}

void CashHome::createBalance(const Node& panel) {
    const auto icon = picture("public_coin.png");
    add(icon, panel.at(-0.45, 0.34) + icon->size().at(0.5, 0));

    const Vec2 start = icon->at(0.8, 0);
    // The second argument is the room between the coin and a point near the panel's right edge:
    // from 100 to 580 it is 480.
    balance_ = add(tagged(kBalanceTag, std::make_shared<WealthLine>(46, panel.at(0.47, 0).x - start.x)), start);
}

void CashHome::createDoors(const Node& panel) {
    const auto addDoor = [&](int place, std::string_view look, const char* caption, void (*handler)()) {
        // Places 0, 1 and 2 give -0.32, -0.02 and 0.28, as parts of the panel's width.
        const double x = -0.32 + 0.3 * place;
        auto door = add(button({look}, handler), panel.at(x, -0.06));
        add(boldText(caption, 38, kWarmBrown), panel.at(x, -0.28));
        return door;
    };
    addDoor(0, "cash_home_money.png", "红包提现", toCash);
    addDoor(1, "cash_home_lucky_bag.png", "我的钱包", toMyWallet);
    addDoor(2, "main_btn/main_share_profit_coin.png", "邀请收益", toShare)->run(heartbeat());
}

void CashHome::createMenu() {
    addBackButton();

    const auto entry = menuItem({"cash_home_input_code.png", "cash_home_input_code_on.png"}, [this] { toGetCoin(); });
    add(entry, {screen().width - entry->width() / 2, headFrame_->y()});

    const auto settings = menuItem({"cash_home_setting.png", "cash_home_setting_on.png"}, toSetting);
    add(settings, screen().at(1, 1) - settings->size().at(1.5, 1.5));
}

void CashHome::createUserHeadImage() {
    showPlayerHead(*headFrame_, kHeadTag, kLargeHeadFrame, "main_head.png");
}

void CashHome::createUserInfo() {
    // The length of a nickname is not known beforehand, so it is fitted to 0.8 of the screen's
    // width, which is 512 on a screen 640 wide.
    setFittedText(*name_, playerName(), 0.8 * screen().width);
    login_->setVisible(!isWeChatBound());
    logout_->setVisible(isWeChatBound());
}

void CashHome::toGetCoin() {
    GameSoundUtil::playSound(Sound::Click);
    // requireWeChat shows the message itself when it refuses, so there is no other branch.
    if (requireWeChat()) stage().push(CashInvitation::createScene());
}

void CashHome::toLogin() {
    GameSoundUtil::playSound(Sound::Click);
    // Nothing is redrawn here, because the result comes later: the base class then calls
    // createUserInfo and createUserHeadImage.
    logIn();
}

void CashHome::toLoginOut() {
    GameSoundUtil::playSound(Sound::Click);
    // Has to precede the two redraws, which show the account as it is stored at that moment.
    UserDefaultUtil::setUserWxLogin(false);
    createUserHeadImage();
    createUserInfo();
}

}  // namespace cizora
