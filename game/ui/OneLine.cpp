/*
 * Lays the whole text out first, then cuts it at the first glyph that would leave no space for the
 * ellipsis.
 */
#include "game/ui/OneLine.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace cizora {
namespace {

// More than any line of the screen can hold.
constexpr std::size_t kMostBytes = 600;

}  // namespace

void setOneLine(Label& label, std::string_view words, double room) {
    std::u32string characters = engine::decodeUtf8(words.substr(0, kMostBytes));
    std::ranges::replace(characters, U'\n', U' ');
    label.setText(engine::encodeUtf8(characters));
    if (label.width() <= room) return;

    // One font size is kept free for the "…": with a room of 300 and size 30, glyphs must end by
    // 270.
    const double lastEdge = room - label.layout().font.size;
    const auto& glyphs = label.layout().glyphs;
    const auto cut = std::ranges::find_if(glyphs, [=](auto& glyph) { return glyph.pen.x + glyph.advance > lastEdge; });
    if (cut != glyphs.end()) label.setText(engine::encodeUtf8(characters.substr(0, cut->index)) + "…");
}

}  // namespace cizora
