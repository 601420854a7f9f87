/*
 * Lays out the rain count and its refill countdown, placing the panel from the coin panel and the
 * rest from that panel. The constructor ends in setCountdown, which gives the count its text and
 * position, so the header is complete before the first countdown arrives.
 */
#include "game/ui/RainHeader.h"

#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/Countdown.h"

namespace cizora {
namespace {

enum Tag { kCountTag = 11, kIconTag = 19, kCountdownTag = 20, kPanelTag = 21 };

constexpr double kIconScale = 0.66;

}  // namespace

RainHeader::RainHeader(const Node& coinPanel, Button::Handler addRain) {
    panel_ = tagged(kPanelTag, picture("main_rain_bg.png"));
    add(panel_, coinPanel.at(0.5, 0) + panel_->size().at(0.9, 0));

    icon_ = tagged(kIconTag, picture("main_rain.png"));
    add(icon_, panel_->at(-0.5, 0) + icon_->size().at(0.2, 0.05))->setScale(kIconScale);

    countdown_ = tagged(kCountdownTag, boldText("", 18, kBrown));
    add(countdown_, panel_->at(-0.18, 0.05));
    count_ = add(tagged(kCountTag, boldText("", 30, kBrown)));

    const auto plus = button({"main_add_btn.png", "main_add_on_btn.png"}, std::move(addRain));
    // The switch is read once, here, so a later change does not show or hide this button.
    panel_->add(plus, panel_->size().at(1.02, 0.5))->setVisible(RewardVideoUtil::getInstance()->isOpenRainAdd());
    setCountdown(kStoreIsFull);
}

void RainHeader::updateValue() {
    count_->setText(fmt::format("{}/{}", UserDefaultUtil::getUserRainNum(), kFullRainStore));
}

void RainHeader::setCountdown(const std::string& countdown) {
    const bool isCounting = countdown != kStoreIsFull;
    countdown_->setText(isCounting ? countdown : "");
    countdown_->setVisible(isCounting);
    // The count makes way for the countdown on its left, and returns to the middle when that is
    // hidden.
    count_->setPosition(panel_->at(isCounting ? 0.16 : 0, 0.05));
    updateValue();
}

}  // namespace cizora
