/*
 * Builds the button at the given centre and size, with an empty label just above its middle for
 * subclasses to fill.
 */
#include "game/ui/LetterBox.h"

namespace cizora {

LetterBox::LetterBox(std::string_view picture, const JieLongWordBoxPos& pos, int letterTag)
    : Button(picture, "", nullptr) {
    setSize({static_cast<double>(pos.width), static_cast<double>(pos.height)});
    setPosition({static_cast<double>(pos.x), static_cast<double>(pos.y)});
    letter_ = add(tagged(letterTag, text("", 50, kInk)), size().at(0.5, 0.52), 1);
}

}  // namespace cizora
