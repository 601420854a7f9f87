/*
 * Builds the buttons, the title and the tip count around the crossword, and flies coins into the
 * lucky bag. The tip and reset actions come from the caller as handlers. The constructor fixes the
 * places of the controls, while the level and the number of tips are read from their stores
 * whenever updateValue() is called.
 */
#include "game/jielong/CrosswordTopBar.h"

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/jielong/GameManager.h"
#include "game/ui/Flights.h"
#include "game/ui/HomeButton.h"
#include "game/ui/LevelText.h"

namespace cizora {
namespace {

enum Tag { kTipBadgeTag = 10, kTitleTag = 11, kLuckyBagTag = 13 };

// A badge lies under its button where the two overlap.
constexpr int kButtonZ = 1;
constexpr double kToolRow = 0.36;

constexpr int kLuckyCoins = 5;
constexpr Seconds kLuckyCoinGap = 0.2s;
constexpr double kArcHeight = 0.3;
constexpr double kLeaningArc = 120;
constexpr double kUprightArc = 90;

void touchToLucky() {
    GameSoundUtil::playSound(Sound::Click);
}

}  // namespace

CrosswordTopBar::CrosswordTopBar(Button::Handler tip, Button::Handler reset) {
    const auto home = homeButton();
    add(home, screen().at(0, 1) + home->size().at(0.8, -0.7), kButtonZ);
    // Created empty: the level appears only with the first updateValue().
    title_ = add(tagged(kTitleTag, boldText("", 40, kBrown)), home->at(2, 0.05));

    luckyBag_ = tagged(kLuckyBagTag, menuItem({"jlplay_lucky_bag.png"}, touchToLucky));
    add(luckyBag_, screen().at(1, 1) + luckyBag_->size().at(-0.8, -0.55), kButtonZ);
    // The bag is built either way and merely hidden when the cash features are off, so the pointer
    // is always valid.
    luckyBag_->setVisible(RewardVideoUtil::getInstance()->isOpenCash());

    const auto tipItem = menuItem({"jlplay_tip_btn.png", "jlplay_tip_on_btn.png"}, std::move(tip));
    // Offsets are in the button's own widths from the right edge of the screen: 3.2 for the tip
    // button, 1.2 for the reset button.
    add(tipItem, screen().at(1, kToolRow) + tipItem->size().at(-3.2, 0), kButtonZ);
    tipItem->add(picture("jlplay_video.png"), tipItem->size().at(1, 0.5));
    tipBadge_ = add(tagged(kTipBadgeTag, std::make_shared<CountBadge>("public_num_")), tipItem->at(0.8, -0.36));

    const auto resetItem = menuItem({"jlplay_reset_btn.png", "jlplay_reset_on_btn.png"}, std::move(reset));
    add(resetItem, screen().at(1, kToolRow) + resetItem->size().at(-1.2, 0), kButtonZ);
}

void CrosswordTopBar::updateValue() {
    tipBadge_->setCount(UserDefaultUtil::getUserAnswerNum());
    title_->setText(levelText(GameManager::getInstance()->getCurrLevelNum()));
}

void CrosswordTopBar::doLuckyCoinAnimi(Node& layer, Vec2 from) {
    if (!RewardVideoUtil::getInstance()->isOpenCash()) return;
    const Vec2 bag = luckyBag_->position();
    // A start less than one bag width to either side of the bag takes the upright arc; one farther
    // off takes the leaning arc.
    const double angle = std::abs(from.x - bag.x) < luckyBag_->width() ? kUprightArc : kLeaningArc;
    // The arc's height grows with the way to go: 400 points give a height of 120. Both ends are
    // given in one coordinate space, so `layer` has to share the bar's origin.
    const auto arc = GameCommentUtil::createParabola(0.5s, from, bag, kArcHeight * distance(from, bag), angle);
    const auto ring = act::call([] { GameSoundUtil::playSound(Sound::Coin); });
    // Holds a bare `this`, so the bar must outlive the coins in flight.
    const auto land = act::call([this] { pulse(*luckyBag_); });
    for (int i = 0; i < kLuckyCoins; ++i) {
        const auto coin = layer.add(picture("jlplay_lucky_coin.png"), from, kPopupZ);
        // Hidden until its turn, or the waiting coins would lie in a heap at the start. The waits
        // run 0, 0.2, 0.4, 0.6 and 0.8 seconds, so the last coin lands after about 1.3 seconds.
        coin->setVisible(false);
        coin->run(act::sequence({act::wait(i * kLuckyCoinGap), act::show(), ring, arc, act::removeSelf(), land}));
    }
}

}  // namespace cizora
