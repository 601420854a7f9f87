/*
 * Turns markup into a label and a list of the glyphs that belong to links. The constructor does
 * all the parsing and layout and fills `linked_`, which holds one area with its address per glyph.
 * Underlines, `areasOf` and touches all work from that list, so a link that wraps onto another
 * line needs no special care.
 */
#include "engine/widgets/RichText.h"

#include <pugixml.hpp>

#include "engine/Runtime.h"
#include "engine/display/Display.h"
#include "engine/graphics/Canvas.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr double kUnderlineThickness = 2;

Colour parseColour(const char* hex) {
    // "#9a5e00" gives 0x9a, 0x5e and 0x00. Anything without the leading sign, a missing attribute
    // included, gives black.
    const unsigned long rgb = *hex == '#' ? std::strtoul(hex + 1, nullptr, 16) : 0;
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

RichText::RichText(const std::string& markup, Size box, double lineSpacing) {
    setAnchor({0.5, 0.5});
    setSize(box);

    pugi::xml_document document;
    document.load_string(markup.c_str());
    const pugi::xml_node font = document.child("font");
    colour_ = parseColour(font.attribute("color").value());

    std::string text;
    std::vector<std::string> urlOfCharacter;
    for (const pugi::xml_node piece : font) {
        text += piece.text().get();
        // `resize` fills only the entries it adds, so "see " followed by a linked "this" gives
        // four empty addresses and then four of the link. The whole text is decoded so that the
        // count matches the label's glyph indexes.
        urlOfCharacter.resize(decodeUtf8(text).size(), piece.attribute("href").value());
    }

    const LabelStyle style{{font.attribute("face").value(), font.attribute("size").as_double()},
                           colour_,
                           {Align::Left, lineSpacing, box.width}};
    const auto label = add(std::make_shared<Label>(text, style), box.centre());
    for (const PlacedGlyph& glyph : label->layout().glyphs) {
        // Looked up by index, not by place in the list, because line breaks and invisible
        // characters have no glyph there.
        const std::string& url = urlOfCharacter[glyph.index];
        // The box is in the label's points; the areas are kept in this node's.
        if (!url.empty()) linked_.push_back({label->toParent().apply(label->layout().boxOf(glyph)), url});
    }
}

std::vector<Rect> RichText::areasOf(std::string_view url) const {
    std::vector<Rect> areas;
    for (const LinkedGlyph& glyph : linked_) {
        if (glyph.url == url) areas.push_back(glyph.area);
    }
    return areas;
}

std::string RichText::urlAt(Vec2 point) const {
    // Touches come in screen coordinates, the areas do not.
    const Vec2 own = toScreen().undo(point);
    const auto found = std::ranges::find_if(linked_, [own](const auto& glyph) { return glyph.area.contains(own); });
    return found == linked_.end() ? std::string() : found->url;
}

void RichText::draw(const Canvas& canvas) const {
    // A little too long, so that rounding leaves no gaps between characters.
    for (const auto& [area, url] : linked_) canvas.fill({area.x, area.y, area.width + 1, kUnderlineThickness}, colour_);
}

TouchClaim RichText::onTouchBegan(Vec2 point) {
    touchedUrl_ = urlAt(point);
    return touchedUrl_.empty() ? TouchClaim::Ignore : TouchClaim::Swallow;
}

void RichText::onTouchEnded(Vec2 point) {
    // Lifting on another character of the same link counts as well; lifting anywhere else opens
    // nothing.
    if (urlAt(point) == touchedUrl_) display().openUrl(touchedUrl_);
}

}  // namespace engine
