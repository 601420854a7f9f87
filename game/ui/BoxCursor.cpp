/*
 * Loops four frames at half a second each from construction on, even while hidden, so moveTo only
 * places and shows it.
 */
#include "game/ui/BoxCursor.h"

namespace cizora {

BoxCursor::BoxCursor(const std::string& prefix) : Sprite(prefix + "1.png") {
    setScale(0.95);
    setVisible(false);
    run(act::forever(act::frames({prefix + "1.png", prefix + "2.png", prefix + "3.png", prefix + "4.png"}, 0.5s)));
}

void BoxCursor::moveTo(const Node& box) {
    setPosition(box.position());
    setVisible(true);
}

}  // namespace cizora
