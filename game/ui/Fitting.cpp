#include "game/ui/Fitting.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/widgets/ScrollView.h"

namespace cizora {
namespace {

// Any smaller is hard to read.
constexpr double kSmallestScale = 0.7;

/// How many of the line's characters leave room for an ellipsis.
std::size_t lengthWithin(const engine::TextLayout& line, double room) {
    const auto firstOut = std::ranges::find_if(
        line.glyphs, [&](const auto& glyph) { return glyph.pen.x + glyph.advance + line.font.size > room; });
    return firstOut == line.glyphs.end() ? std::u32string::npos : firstOut->index;
}

}  // namespace

void shrinkToWidth(Node& node, double room) {
    node.setScale(node.width() > room ? room / node.width() : 1.0);
}

void setFittedText(Label& label, const std::string& words, double room) {
    std::u32string line = engine::decodeUtf8(words);
    std::ranges::replace(line, U'\n', U' ');
    label.setText(engine::encodeUtf8(line));
    if (const double widest = room / kSmallestScale; label.width() > widest) {
        label.setText(engine::encodeUtf8(line.substr(0, lengthWithin(label.layout(), widest))) + "…");
    }
    shrinkToWidth(label, room);
}

std::shared_ptr<Label> fitted(std::shared_ptr<Label> label, double room) {
    setFittedText(*label, label->text(), room);
    return label;
}

std::shared_ptr<Node> withinHeight(const std::shared_ptr<Label>& label, double room) {
    if (label->height() <= room) return label;
    auto view = std::make_shared<engine::ScrollView>(Size{label->width(), room});
    view->setAnchor({0.5, 0.5});
    view->setContentHeight(label->height());
    view->content().add(label, label->size().centre());
    return view;
}

}  // namespace cizora
