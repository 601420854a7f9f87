#include "game/home/FeedBack.h"

#include <fmt/core.h>

#include "engine/text/Utf8.h"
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
constexpr auto kHelp =
    "1、请务必留下您的QQ联系方式，否则我们无法联系到您\n"
    "2、您也可以将反馈问题发送到客服邮箱（{}）";

}  // namespace

void FeedBack::init() {
    const auto paper = tagged(kPaperTag, picture("feedback_context_bg.png"));
    // Half the paper's height is taken off, so its top edge stays at 0.88 of the screen whatever
    // the picture's height.
    paper->setPosition(screen().at(0.5, 0.88) - paper->size().at(0, 0.5));
    const Size box = paper->size().part(0.9, 0.86);
    const auto style = textStyle(36, kBrown, {engine::Align::Left, 10, box.width, box.height});
    createForm({.title = "反馈投诉",
                .frame = paper,
                .field = tagged(kFieldTag, std::make_shared<engine::TextField>(kPlaceholder, style)),
                .submit = [this] { toDoFeedBack(); },
                .help = fmt::format(kHelp, BuildSettings::kSupportEmail)});
}

void FeedBack::toDoFeedBack() {
    GameSoundUtil::playSound(Sound::Click);
    const std::string& words = field().text();
    if (words.empty()) return showMessage(*this, "请反馈内容！");
    // Counted in characters, not bytes: ten Chinese characters take 30 bytes in UTF-8 and are just
    // enough.
    if (engine::decodeUtf8(words).size() < kMinCharacters) return showMessage(*this, "反馈内容不少于10个字！");

    beginRequest().saveFeedBack("", words);
}

void FeedBack::dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) {
    if (tag != "saveFeedBack") return;
    showMessage(*this, code == kSuccess ? "提交成功" : failureText(code, errMsg, "提交失败"));
}

}  // namespace cizora
