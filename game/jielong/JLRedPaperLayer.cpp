/*
 * Offers the level's red envelope, whose coins are paid only after a video. The amount is fixed at
 * construction, shown by `envelope` and granted by `grantCoins` once `VideoOffer` reports success.
 * Giving up and closing both go through `cancelTouchDown` and grant nothing.
 */
#include "game/jielong/JLRedPaperLayer.h"

#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/jielong/GameManager.h"
#include "game/ui/Coins.h"
#include "game/ui/Fitting.h"
#include "game/ui/VideoOffer.h"

namespace cizora {
namespace {

enum Tag { kVideoTag = 19 };

}  // namespace

// `level_` is declared before `coins_` and so is initialised first; the amount is looked up with
// it, and swapping the two members would read an unset level.
JLRedPaperLayer::JLRedPaperLayer(JLRedPaperLayerDelegate& delegate, Vec2 toPos)
    : ClearingPrize(toPos),
      delegate_(delegate),
      level_(GameManager::getInstance()->getCurrLevelNum()),
      coins_(GameManager::getInstance()->getCoinWithConfig(GameConstants::CONFIG_RED_PAPER, level_)) {}

void JLRedPaperLayer::init() {
    video_ =
        add(std::make_shared<VideoOffer>([this] { grantCoins(); }, [this] { showMessage(*this, kVideoUnfinished); }));
    // The glow is the anchor of the layout: the envelope shares its position, and the close button
    // is set from its corner.
    const auto glow = add(picture("jlcoin_lucky_bg.png"), screen().at(0.5, 0.6));
    menuCreate(*glow, *add(envelope(), glow->position()));
}

std::shared_ptr<Sprite> JLRedPaperLayer::envelope() const {
    auto panel =
        picture(RewardVideoUtil::getInstance()->isOpenCash() ? "public_money_bg.png" : "public_goldcoin_bg.png");
    panel->add(picture("public_coin.png"), panel->size().at(0.35, 0.5));
    // The label shows the same `coins_` that is granted later, shrunk if a large number would
    // outgrow its part of the envelope.
    const auto amount = boldText("+" + std::to_string(coins_) + "金币", 58, kWhite);
    shrinkToFit(*panel->add(amount, panel->size().at(0.55, 0.5)), panel->size().part(0.3, 0.2));
    return panel;
}

void JLRedPaperLayer::menuCreate(const Node& glow, const Node& panel) {
    // Kept as a member because `grantCoins` uses it as the starting point of the flying coins. Its
    // size also sets that of the give-up area below.
    receive_ =
        button({"public_receive_video_btn.png", "public_receive_video_on_btn.png"}, [this] { receiveTouchDown(); });
    add(tagged(kVideoTag, receive_), panel.at(0, -0.23));

    const auto giveUp = add(touchArea(receive_->size(), [this] { cancelTouchDown(); }), panel.at(0, -0.5));
    giveUp->add(boldText("放弃奖励", 42, kWhite), giveUp->size().centre());

    const auto close = button({"public_close_btn.png"}, [this] { cancelTouchDown(); });
    add(close, glow.at(0.5, 0.5) + close->size().at(-0.6, 0.6));
}

void JLRedPaperLayer::receiveTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    video_->show("Watch_thevideo_to_get_jlpassgold");
}

void JLRedPaperLayer::grantCoins() {
    // The coins are granted before the delegate is told, because the delegate refreshes its shown
    // balance in that call.
    coins::grant({coins_, level_, coins::kJieLongLevel, coins::kVideoEvent, "成语接龙看视频奖励"});
    delegate_.jlredPaperLayerReceive();
    flyCoinsAndClose(*receive_);
    UserDefaultUtil::addWitchVideoCount();
}

}  // namespace cizora
