/*
 * Wraps the text to the view's width and makes the scrolled content as high as the result.
 */
#include "game/ui/ScrollingText.h"

namespace cizora {

std::shared_ptr<engine::ScrollView> scrollingText(std::string words, Size view, double fontSize, double lineSpacing) {
    const auto label = text(std::move(words), fontSize, kBrown, {engine::Align::Left, lineSpacing, view.width});
    const double spare = std::max(view.height - label->height(), 0.0);
    const double lift = label->height() < view.height / 2 ? 1.5 : 1;

    auto scroller = std::make_shared<engine::ScrollView>(view);
    scroller->setContentHeight(label->height());
    // In a view 400 high, a text 100 high has 300 spare and lift 1.5: its centre is 50 + 225 =
    // 275.
    scroller->content().add(label, {view.width / 2, label->height() / 2 + spare / 2 * lift}, 1);
    return scroller;
}

}  // namespace cizora
