/*
 * Offers two switches, one for music and one for sound effects. The stored settings are the only
 * state: a tap reads the setting, stores its opposite and changes the button's picture to match.
 * The constructor picks the first pictures from the same settings.
 */
#include "game/home/SoundPanel.h"

#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

std::string_view switchPicture(bool on) {
    return on ? "main_sound_on.png" : "main_sound_off.png";
}

}  // namespace

SoundPanel::SoundPanel() : Sprite("main_sound_bg.png") {
    add(boldText("背景音效", 24, kBrown), size().at(0.5, 0.78));
    music_ = button({switchPicture(UserDefaultUtil::isOpenMusic())}, [this] { musicTouchDown(); });
    add(music_, size().at(0.5, 0.58));

    add(boldText("游戏音效", 24, kBrown), size().at(0.5, 0.35));
    sound_ = button({switchPicture(UserDefaultUtil::isOpenSound())}, [this] { soundTouchDown(); });
    add(sound_, size().at(0.5, 0.18));
}

void SoundPanel::musicTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    const bool on = !UserDefaultUtil::isOpenMusic();
    UserDefaultUtil::setOpenMusic(on);
    // Music plays on by itself, so the new setting has to start or stop it at once.
    on ? GameSoundUtil::playMusic() : GameSoundUtil::stopMusic();
    music_->setPicture(switchPicture(on));
}

void SoundPanel::soundTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    const bool on = !UserDefaultUtil::isOpenSound();
    // Storing the setting is enough here, as there is no lasting playback to start or stop.
    UserDefaultUtil::setOpenSound(on);
    sound_->setPicture(switchPicture(on));
}

engine::TouchClaim SoundPanel::onTouchBegan(Vec2 point) {
    // A touch inside the panel ends here even between the switches, while one outside goes on to
    // whatever lies below.
    return screenBounds().contains(point) ? engine::TouchClaim::Swallow : engine::TouchClaim::Ignore;
}

}  // namespace cizora
