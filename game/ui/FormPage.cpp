/*
 * Lays a form out from top to bottom, each part placed from the one above it, and ties its field
 * to touches and requests. A derived page must call createForm before it uses the field or can be
 * touched, since the frame and the field are null until then.
 */
#include "game/ui/FormPage.h"

#include "game/net/HttpRequestUtil.h"

namespace cizora {

void FormPage::createForm(Form form) {
    add(sky());
    addTitle(std::move(form.title), 2);
    frame_ = add(form.frame);
    field_ = add(form.field, frame_->position(), 2);

    const auto submit = button({"public_submit_btn.png", "public_submit_on_btn.png"}, std::move(form.submit));
    // One button height below the frame's lower edge: a frame 100 high at y 600 and a button 80
    // high give y 470.
    add(submit, frame_->at(0, -0.5) - submit->size().at(0, 1));
    // The lower edge of the help text is the limit for the scenery, so the help has to be laid out
    // first.
    addSceneryBelow(addHelp(form.help, *submit)->bounds().y);
    addBackButton();
}

std::shared_ptr<Label> FormPage::addHelp(const std::string& words, const Node& submit) {
    const auto heading = boldText("说明", 36, kBrown);
    add(heading, {0.12 * screen().width, submit.at(0, -1).y - heading->height()});
    const auto help = text(words, 30, kBrown, {engine::Align::Left, 10, 0.84 * screen().width});
    return add(help, {screen().width / 2, heading->y() - help->height()});
}

void FormPage::addSceneryBelow(double y) {
    // On a short screen the hills sink, to stay clear of the text.
    const auto hills = add(ground());
    // Hills 400 high under text that ends at 300 move to -100; if the text ends at 500 they stay
    // at 0.
    hills->setPosition({hills->x(), std::min(0.0, y - hills->bounds().height)});
    fillGap(*this, kLanterns, hills->bounds().top(), y);
}

engine::TouchClaim FormPage::onTouchBegan(Vec2 point) {
    // The whole frame opens the keyboard, not just the field inside it.
    if (frame_->screenBounds().contains(point)) field_->openKeyboard();
    return engine::TouchClaim::Follow;
}

HttpRequestUtil& FormPage::beginRequest() {
    field_->closeKeyboard();
    // Listening starts before the caller can send anything. Leaving the page resets it in onExit.
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    return *HttpRequestUtil::getInstance();
}

}  // namespace cizora
