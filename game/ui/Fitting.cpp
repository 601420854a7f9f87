/*
 * Keeps text of unknown length inside a given room by cutting, shrinking or scrolling it. Cutting
 * comes first and measures real glyph positions; shrinking then scales whatever is left.
 */
#include "game/ui/Fitting.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/widgets/ScrollView.h"

namespace cizora {
namespace {

// Any smaller is hard to read.
constexpr double kSmallestScale = 0.7;
// More than any line of the screen can hold.
constexpr std::size_t kMostBytes = 600;

// The words are decoded into a copy before the label changes, so they may be a view of the label's
// own text, as when fitted() calls.
void setCutText(Label& label, std::string_view words, double room) {
    std::u32string characters = engine::decodeUtf8(words.substr(0, kMostBytes));
    std::ranges::replace(characters, U'\n', U' ');
    label.setText(engine::encodeUtf8(characters));
    if (label.width() <= room) return;

    // One font size is kept free for the "…": with a room of 300 and a font of 30, the first glyph
    // that ends beyond 270 is dropped with all after it.
    const double lastEdge = room - label.layout().font.size;
    const auto& glyphs = label.layout().glyphs;
    const auto cut = std::ranges::find_if(glyphs, [=](auto& glyph) { return glyph.pen.x + glyph.advance > lastEdge; });
    if (cut != glyphs.end()) label.setText(engine::encodeUtf8(characters.substr(0, cut->index)) + "…");
}

}  // namespace

void shrinkToFit(Node& node, Size room) {
    // The scale is set outright: 200 wide in a room of 160 gives 1 / 1.25 = 0.8, and a node that
    // fits gets 1.
    node.setScale(1 / std::max({1.0, node.width() / room.width, node.height() / room.height}));
}

void setFittedText(Label& label, std::string_view words, double room, Fit fit) {
    if (fit == Fit::Cut) return setCutText(label, words, room);
    // The cut allows for the shrinking to come. For a room of 210 the text may be 300 wide, which
    // then shrinks to exactly 0.7.
    setCutText(label, words, room / kSmallestScale);
    shrinkToWidth(label, room);
}

std::shared_ptr<Label> fitted(std::shared_ptr<Label> label, double room, Fit fit) {
    setFittedText(*label, label->text(), room, fit);
    return label;
}

std::shared_ptr<Node> withinHeight(const std::shared_ptr<Label>& label, double room) {
    if (label->height() <= room) return label;
    auto view = std::make_shared<engine::ScrollView>(Size{label->width(), room});
    // Centred like the label, so that callers can place either result the same way.
    view->setAnchor({0.5, 0.5});
    view->setContentHeight(label->height());
    view->content().add(label, label->size().centre());
    return view;
}

}  // namespace cizora
