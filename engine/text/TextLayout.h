#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Font {
    std::string file;
    double size = 0;
    bool bold = false;
};

enum class Align { Left, Centre, Right };

struct Paragraph {
    Align align = Align::Left;
    double lineSpacing = 0;  ///< Added between lines.
    double width = 0;        ///< Lines wrap at this width; at 0 only a line break ends one.
};

struct PlacedGlyph {
    char32_t character;
    std::size_t index;  ///< Among the text's characters.
    Vec2 pen;           ///< On the baseline, from the text's upper-left corner with y running down.
    double advance;
};

/// A text broken into lines, in points, so that it is the same at every pixel density.
struct TextLayout {
    /// A line's height, and how far below its top the baseline lies, in font sizes.
    static constexpr double kLineHeight = 1.2;
    static constexpr double kBaseline = 0.98;

    Font font;
    Size size;
    std::vector<PlacedGlyph> glyphs;

    /// The glyph's share of its line, from the text's lower-left corner with y running up.
    Rect boxOf(const PlacedGlyph& glyph) const;
};

TextLayout layOut(std::string_view text, const Font& font, const Paragraph& paragraph);

}  // namespace engine
