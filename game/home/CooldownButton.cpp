/*
 * Switches between available and resting: update() reads the stored cooldown and starts or stops a
 * one-second tick, and tick() calls update() again when there is no time left to show.
 */
#include "game/home/CooldownButton.h"

#include "game/app/GameCommentUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/Countdown.h"

namespace cizora {
namespace {

constexpr Colour kCountdownColour{255, 245, 190};
constexpr auto kTick = "countdown";

}  // namespace

CooldownButton::CooldownButton(int countdownTag, std::string caption)
    : caption_(std::move(caption)), countdown_(add(tagged(countdownTag, boldText("", 24, kCountdownColour)), 1)) {
    setVisible(RewardVideoUtil::getInstance()->isOpenCash());
}

// The constructor leaves this to onEnter(), since cooldown() is pure virtual and cannot be called
// until the derived object exists.
void CooldownButton::update() {
    const bool available = cooldown().isOver(GameCommentUtil::getCurrentTime());
    showAvailable(available);
    countdown_->setVisible(!available);
    if (!available) return timers().every(kTick, 1s, [this] { tick(); });
    timers().cancel(kTick);
    countdown_->setText("");
}

void CooldownButton::tick() {
    const auto left = cooldown().secondsLeft(GameCommentUtil::getCurrentTime());
    countdown_->setText(left ? caption_ + countdownText(*left) : "");
    // Also reached while a clock that was set back lies before the start: update() then keeps the
    // tick going, with the text blank.
    if (!left) update();
}

}  // namespace cizora
