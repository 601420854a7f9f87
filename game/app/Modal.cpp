#include "game/app/Modal.h"

#include "game/app/GameSoundUtil.h"

namespace cizora {
namespace {

// Over the popup's own buttons, but under a message box, which must stay answerable.
constexpr int kShieldZ = 8;

}  // namespace

void Modal::lock() {
    if (!std::exchange(locked_, true)) add(std::make_shared<Modal>(0), kShieldZ);
}

void Modal::closeSoon(Seconds delay) {
    lock();
    timers().after("close", delay, [this] { toCloseLayerTimer(); });
}

void Modal::closeTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    closeSoon();
}

}  // namespace cizora
