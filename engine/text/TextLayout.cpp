/*
 * Turns a text into glyphs with pen positions. `layOut` measures each visible character, cuts the
 * row of glyphs into lines and then places them line by line. The lines are spans into the
 * layout's own glyphs, so placing through them fills in the result, and that vector must not grow
 * or shrink while they are in use.
 */
#include "engine/text/TextLayout.h"

#include <span>

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Line = std::span<PlacedGlyph>;

// The blank is among these, so it stays at the end of a line and the next one starts with a word.
constexpr std::u32string_view kNeverFirst = U" ，。、；：？！）》〉」』】〕”’…％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔“‘([{￥";

bool isInvisible(char32_t c) {
    const bool isControl = c < U' ' && c != U'\n';
    const bool isJoinerOrSelector = (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F);
    return isControl || isJoinerOrSelector;
}

/// Latin letters with their tone marks, digits and ASCII signs hold together.
bool isWordCharacter(char32_t c) {
    return c > U' ' && c < 0x2B0;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // "中文" may be split, but neither "中。" nor "ab".
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return !isWordCharacter(before) || !isWordCharacter(after);
}

/// How many of the glyphs go on the first line, a line break among them.
std::size_t lengthOfLine(Line glyphs, double width) {
    // Takes up rounding in the sum, so a line that fits exactly does not wrap.
    constexpr double kSlack = 0.01;
    double used = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (character == U'\n') return i + 1;
        if (i > 0 && mayBreakBetween(glyphs[i - 1].character, character)) lastBreak = i;
        used += glyphs[i].advance;
        // With advances of 10 and a width of 30, "ab cd" overflows at "c" and breaks after the
        // blank, while "abcd" has no break and is cut after "abc". A blank may hang over the edge.
        // The test of `i` puts at least one glyph on a line, without which `breakIntoLines` would
        // never end.
        if (width > 0 && used > width + kSlack && i > 0 && character != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

double widthOf(Line line) {
    double width = 0;
    for (const PlacedGlyph& glyph : line) width += glyph.advance;
    return width;
}

std::vector<PlacedGlyph> measure(std::string_view text, const Font& font) {
    const Typeface& face = fonts().face(font.file);
    const std::u32string characters = decodeUtf8(text);
    std::vector<PlacedGlyph> glyphs;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        // The index counts the invisible characters left out here, so it still fits the decoded
        // text.
        if (!isInvisible(c)) glyphs.push_back({c, i, {}, c == U'\n' ? 0 : face.advance(c) * font.size});
    }
    return glyphs;
}

std::vector<Line> breakIntoLines(Line glyphs, double width) {
    std::vector<Line> lines;
    // The body runs once even for no glyphs, so an empty text is one line high. A line break at
    // the very end adds no further line.
    do {
        lines.push_back(glyphs.first(lengthOfLine(glyphs, width)));
        glyphs = glyphs.subspan(lines.back().size());
    } while (!glyphs.empty());
    return lines;
}

double shareOfRoomOnLeft(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

}  // namespace

Rect TextLayout::boxOf(const PlacedGlyph& glyph) const {
    const double descent = (kLineHeight - kBaseline) * font.size;
    return {glyph.pen.x, size.height - glyph.pen.y - descent, glyph.advance, kLineHeight * font.size};
}

TextLayout layOut(std::string_view text, const Font& font, const Paragraph& paragraph) {
    TextLayout layout{font, {paragraph.width, 0}, measure(text, font)};
    const std::vector<Line> lines = breakIntoLines(layout.glyphs, paragraph.width);
    if (paragraph.width <= 0) {
        // Without a width to wrap at, the widest line sets the width that the others are aligned
        // in.
        for (const Line line : lines) layout.size.width = std::max(layout.size.width, widthOf(line));
    }

    double top = 0;
    for (const Line line : lines) {
        double x = (layout.size.width - widthOf(line)) * shareOfRoomOnLeft(paragraph.align);
        for (PlacedGlyph& glyph : line) {
            glyph.pen = {x, top + TextLayout::kBaseline * font.size};
            x += glyph.advance;
        }
        // The spacing is left out of the height after the last line: two lines of size 10 with
        // spacing 3 are 12 + 3 + 12 = 27 high.
        layout.size.height = top + TextLayout::kLineHeight * font.size;
        top = layout.size.height + paragraph.lineSpacing;
    }
    // Line breaks were needed to cut the lines. Erasing moves the glyphs that the spans point to,
    // so it comes last.
    std::erase_if(layout.glyphs, [](const PlacedGlyph& glyph) { return glyph.character == U'\n'; });
    return layout;
}

}  // namespace engine
