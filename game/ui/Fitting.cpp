#include "game/ui/Fitting.h"

#include "engine/widgets/ScrollView.h"
#include "game/ui/OneLine.h"

namespace cizora {
namespace {

// Any smaller is hard to read.
constexpr double kSmallestScale = 0.7;

}  // namespace

void setFittedText(Label& label, const std::string& words, double room) {
    setOneLine(label, words, room / kSmallestScale);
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
