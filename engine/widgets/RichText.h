#pragma once

#include "engine/widgets/Label.h"

namespace engine {

/// Text from markup such as `<font face='f.ttf' size='30' color='#9a5e00'>see <a href='http://…'>this</a></font>`,
/// wrapped in the middle of a fixed box. Links are underlined, and open in the system's browser.
class RichText final : public Node {
public:
    RichText(const std::string& markup, Size box, double lineSpacing);

    /// Where the characters of the link to `url` are, in this node's points.
    std::vector<Rect> areasOf(std::string_view url) const;

private:
    struct LinkedGlyph {
        Rect area;
        std::string url;
    };

    std::string urlAt(Vec2 point) const;
    void draw(const Canvas& canvas) const override;
    TouchClaim onTouchBegan(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

    Colour colour_;
    std::vector<LinkedGlyph> linked_;
    std::string touchedUrl_;
};

}  // namespace engine
