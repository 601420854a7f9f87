#pragma once

#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/Look.h"

namespace cizora {

/// The round button with the house. It plays the click before `touchToHome`.
inline std::shared_ptr<MenuItem> homeButton(Button::Handler touchToHome = doors::goHome) {
    return menuItem({"public_home_btn.png", "public_home_on_btn.png"}, [touchToHome = std::move(touchToHome)] {
        GameSoundUtil::playSound(Sound::Click);
        touchToHome();
    });
}

}  // namespace cizora
