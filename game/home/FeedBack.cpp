#include "game/home/FeedBack.h"

#include "engine/text/Utf8.h"
#include "engine/widgets/TextField.h"
#include "game/app/BuildSettings.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Outcome.h"

namespace cizora {
namespace {

enum Tag { kPaperTag = 9, kFieldTag = 10 };
constexpr std::size_t kMinCharacters = 10;
constexpr auto kPlaceholder = "请详细描述问题（注明机型、留下你的QQ联系方式），感谢您的反馈!";

}  // namespace

void FeedBack::init() {
    add(sky());
    addTitle("反馈投诉", 2);
    createTextField();
    const auto submit = button({"public_submit_btn.png", "public_submit_on_btn.png"}, [this] { toDoFeedBack(); });
    add(submit, paper_->at(0, -0.5) - submit->size().at(0, 1));
    createHelp(*submit);
    addBackButton();
}

void FeedBack::createTextField() {
    paper_ = tagged(kPaperTag, picture("feedback_context_bg.png"));
    add(paper_, screen().at(0.5, 0.88) - paper_->size().at(0, 0.5));

    const Size box = paper_->size().part(0.9, 0.86);
    const auto style = textStyle(36, kBrown, {engine::Align::Left, 10, box.width, box.height});
    field_ = add(tagged(kFieldTag, std::make_shared<engine::TextField>(kPlaceholder, style)), paper_->position(), 2);
}

void FeedBack::createHelp(const Node& submit) {
    const auto heading = boldText("说明", 36, kBrown);
    add(heading, {0.12 * screen().width, submit.y() - submit.height() - heading->height()});

    const auto help = text(std::string("1、请务必留下您的QQ联系方式，否则我们无法联系到您\n"
                                       "2、您也可以将反馈问题发送到客服邮箱（") +
                               BuildSettings::kSupportEmail + "）",
                           30, kBrown, {engine::Align::Left, 10, 0.84 * screen().width});
    add(help, {screen().centre().x, heading->y() - help->height()});

    // On a short screen the hills sink, to stay clear of the text.
    const auto hills = add(ground());
    hills->setPosition({hills->x(), std::min(0.0, help->bounds().y - hills->bounds().height)});
}

engine::TouchClaim FeedBack::onTouchBegan(Vec2 point) {
    if (paper_->screenBounds().contains(point)) field_->openKeyboard();
    return engine::TouchClaim::Follow;
}

void FeedBack::toDoFeedBack() {
    GameSoundUtil::playSound(Sound::Click);
    const std::string& words = field_->text();
    if (words.empty()) return showMessage(*this, "请反馈内容！");
    if (engine::decodeUtf8(words).size() < kMinCharacters) return showMessage(*this, "反馈内容不少于10个字！");

    field_->closeKeyboard();
    listening_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->saveFeedBack("", words);
}

void FeedBack::dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) {
    if (tag == "saveFeedBack")
        showMessage(*this, code == kSuccess ? "提交成功" : failureText(code, errMsg, "提交失败"));
}

}  // namespace cizora
