/*
 * Shows a small count as a picture and pays out refills, each exactly once, either when its flying
 * number lands or when the screen is left.
 */
#include "game/ui/CountBadge.h"

namespace cizora {

// The base is initialised before the member, so the prefix is still whole when the first picture's
// name is made from it.
CountBadge::CountBadge(std::string prefix) : Sprite(prefix + "1.png"), prefix_(std::move(prefix)) {}

void CountBadge::setCount(int count) {
    const bool hasNumber = count >= 1 && count <= kRefill;
    setVisible(hasNumber);
    if (hasNumber) setPicture(pictureOf(count));
}

void CountBadge::flyRefill(Node& layer, std::function<void()> grant) {
    // Queued before the flight starts, so that onExit can find it.
    owed_.push_back(std::move(grant));
    const auto number = layer.add(cizora::picture(pictureOf(kRefill)), screen().at(0.5, 0.7), kPopupZ);
    number->setScale(2);
    number->run(act::sequence(
        {act::moveTo(1s, position()), act::wait(0.3s), act::removeSelf(), act::call([this] { grantOldest(); })}));
}

void CountBadge::onExit() {
    while (!owed_.empty()) grantOldest();
}

void CountBadge::grantOldest() {
    // Leaving the screen may already have paid for a flight that lands later.
    if (owed_.empty()) return;
    // Taken off the queue before it runs, so a grant that starts another refill finds the queue in
    // order.
    const auto grant = std::move(owed_.front());
    owed_.erase(owed_.begin());
    grant();
}

}  // namespace cizora
