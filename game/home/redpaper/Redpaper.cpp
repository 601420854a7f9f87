/*
 * Runs the red envelope game: the first touch starts two timers, one that drops envelopes and one
 * that ends the round. Caught envelopes add a random number of coins to total_, and gameOver()
 * hands that sum to the result popup. No coins are credited here.
 */
#include "game/home/redpaper/Redpaper.h"

#include <algorithm>
#include <array>

#include "game/app/GameCommentUtil.h"
#include "game/home/redpaper/RedpaperOpenLayer.h"

namespace cizora {

namespace act = engine::act;

namespace {

enum Tag { kHintTag = 9 };

constexpr Seconds kRainTime = 10s;
constexpr auto kSpawnTimer = "createRedPaper";
constexpr Seconds kSpawnInterval = 0.3s;
constexpr int kEnvelopesPerSpawn = 3;

// At 20 steps a second an envelope falls 4000 units a second.
constexpr Vec2 kFallStep{0, -200};
constexpr Seconds kFallStepTime = 0.05s;

constexpr std::array kEnvelopes{"redpaperrain/redpaper_red.png", "redpaperrain/redpaper_purple.png",
                                "redpaperrain/redpaper_yellow.png", "redpaperrain/redpaper_orange.png"};

/// The random numbers change once a second, so the envelopes of one second fall as one column.
double columnFor(const Node& envelope) {
    // Keeps the whole envelope on screen. One 100 wide on a screen of 750 has a margin of 60, so 1
    // percent, or 7.5, becomes 60.
    const double margin = 0.6 * envelope.width();
    const auto percent = static_cast<double>(GameCommentUtil::getRandNum(1, 100));
    return std::clamp(screen().width * percent / 100, margin, screen().width - margin);
}

void moveRedPaper(Node& envelope) {
    const auto leaveBelowScreen = [&envelope] {
        // Checked after each step, so an envelope at 150 moves to -50 and is then removed.
        if (envelope.y() < 0) envelope.removeFromParent();
    };
    envelope.run(act::forever(act::sequence({act::moveBy(kFallStepTime, kFallStep), act::call(leaveBelowScreen)})));
}

}  // namespace

void Redpaper::init() {
    add(backdrop("redpaperrain/redpaper_bg.png"));
    hint_ = add(tagged(kHintTag, boldText("猛戳屏幕抢红包", 50, kBrown)), screen().centre());
}

engine::TouchClaim Redpaper::onTouchBegan(Vec2) {
    // The exchange lets only the first touch through; the round's ten seconds count from that
    // touch, not from entering the scene.
    if (!std::exchange(started_, true)) {
        hint_->removeFromParent();
        timers().every(kSpawnTimer, kSpawnInterval, [this] { createRedPaper(); });
        timers().after("gameOver", kRainTime, [this] { gameOver(); });
    }
    return engine::TouchClaim::Follow;
}

void Redpaper::createRedPaper() {
    for (int screensUp = 1; screensUp <= kEnvelopesPerSpawn; ++screensUp) {
        const auto colour = GameCommentUtil::getRandNum(0, kEnvelopes.size());
        const auto envelope = button({kEnvelopes.at(colour)}, nullptr);
        // Set after creation, because the handler needs the button's address. It is a plain
        // pointer, since a shared one would make the button own itself.
        envelope->setHandler([this, touched = envelope.get()] { redPaperTouchDown(*touched); });
        // The three of one spawn start one, two and three screen heights up, so they arrive one
        // after another.
        add(envelope, {columnFor(*envelope), screensUp * screen().height});
        moveRedPaper(*envelope);
    }
}

void Redpaper::redPaperTouchDown(Node& envelope) {
    // Yields 5 to 10 coins, the upper bound being excluded.
    const auto coins = static_cast<int>(GameCommentUtil::getRandNum(5, 11));
    total_ += coins;

    // Added to this layer rather than to the envelope, which is removed below while the label
    // still rises and fades.
    const auto gain = add(boldText("+" + std::to_string(coins), 50, kRed), envelope.position());
    gain->run(act::sequence(
        {act::moveBy(0.4s, {0, envelope.height()}), act::wait(0.2s), act::fadeTo(0.2s, 0), act::removeSelf()}));
    envelope.removeFromParent();
}

void Redpaper::gameOver() {
    // Stops new envelopes; those already falling go on. The popup gets the total as it stands now.
    timers().cancel(kSpawnTimer);
    add(RedpaperOpenLayer::create(total_), kPopupZ);
}

}  // namespace cizora
