/*
 * Shows a text that is laid out again only when it changes; a new colour is simply used by the
 * next `draw`.
 */
#include "engine/widgets/Label.h"

#include "engine/graphics/Canvas.h"

namespace engine {

Label::Label(std::string text, LabelStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchor({0.5, 0.5});
    layOutText();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOutText();
}

void Label::layOutText() {
    layout_ = std::make_shared<TextLayout>(layOut(text_, style_.font, style_.paragraph));
    setSize({layout_->size.width, style_.height > 0 ? style_.height : layout_->size.height});
}

void Label::draw(const Canvas& canvas) const {
    // With a height of 40 and a text of 30, the text's top is at 35, leaving 5 on both sides. A
    // taller text starts at the top and loses its lower end.
    const double spare = height() - layout_->size.height;
    if (spare >= 0) return canvas.text(layout_, {0, height() - spare / 2}, style_.colour);
    canvas.clippedTo(ownBounds()).text(layout_, {0, height()}, style_.colour);
}

}  // namespace engine
