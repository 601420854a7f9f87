#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct LabelStyle {
    Font font;
    Colour colour = kWhite;
    Paragraph paragraph;
    /// A fixed height in which the text is centred, or cut off if it is taller; at 0 the label is as tall as its text.
    double height = 0;
};

class Label : public Node {
public:
    Label(std::string text, LabelStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Colour colour() const { return style_.colour; }
    void setColour(Colour colour) { style_.colour = colour; }

    const TextLayout& layout() const { return *layout_; }

protected:
    void draw(const Canvas& canvas) const override;

private:
    void layOutText();

    std::string text_;
    LabelStyle style_;
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
