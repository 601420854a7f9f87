/*
 * Draws a placeholder ad over a dimmed screen and tells its handler how it ended. A reward video
 * counts down on a one-second timer and ends as seen out; the close button, which both kinds have,
 * ends the card as not seen out. Both ways meet in end.
 */
#include "hosts/desktop/AdCard.h"

namespace cizora::desktop {
namespace {

constexpr std::uint8_t kDim = 215;
constexpr Size kCardSize{600, 640};
constexpr Size kCloseSize{260, 84};
constexpr double kBandHeight = 100;
constexpr Colour kPaper{253, 247, 232};

/// A box of one colour that is placed by its centre.
std::shared_ptr<Node> box(Colour colour, Size size) {
    auto layer = std::make_shared<engine::ColourLayer>(colour, size);
    layer->setAnchor({0.5, 0.5});
    return layer;
}

std::shared_ptr<Node> captioned(std::shared_ptr<Node> ground, std::shared_ptr<Label> caption) {
    ground->add(std::move(caption), ground->size().centre());
    return ground;
}

}  // namespace

AdCard::AdCard(Kind kind, EndHandler onEnd) : Modal(kDim), onEnd_(std::move(onEnd)) {
    const bool isVideo = kind == Kind::RewardVideo;
    const auto card = add(box(kPaper, kCardSize), screen().centre());
    // The band lies along the card's top edge: its centre is at 640 - 50 = 590.
    card->add(captioned(box(kDarkBrown, {kCardSize.width, kBandHeight}),
                        boldText(isVideo ? "激励视频 · 占位" : "插屏广告 · 占位", 38, kCream)),
              {kCardSize.width / 2, kCardSize.height - kBandHeight / 2});
    card->add(text("桌面版不播放真实广告", 28, kBrown), kCardSize.at(0.5, 0.75));

    if (isVideo) {
        addCountdown(*card);
    } else {
        card->add(boldText("休息一下", 72, kOrange), kCardSize.at(0.5, 0.48));
    }

    const auto close = captioned(box(isVideo ? kFadedBrown : kOrange, kCloseSize), boldText("关闭", 34, kDarkBrown));
    card->add(std::make_shared<MenuItem>(close, [this] { end(false); }), kCardSize.at(0.5, 0.13));
}

// An interstitial never comes here and leaves countdown_ null, so countDown must run from this
// timer alone.
void AdCard::addCountdown(Node& card) {
    countdown_ = card.add(boldText(std::to_string(secondsLeft_), 160, kOrange), kCardSize.at(0.5, 0.52));
    card.add(text("看完即得奖励，提前关闭则没有", 28, kBrown), kCardSize.at(0.5, 0.29));
    timers().every("countdown", 1s, [this] { countDown(); });
}

void AdCard::countDown() {
    // From 3 the label goes to 2 and 1, and the third tick ends the card, so 0 is not shown.
    if (--secondsLeft_ == 0) return end(true);
    countdown_->setText(std::to_string(secondsLeft_));
}

void AdCard::end(bool seenOut) {
    removeFromParent();
    onEnd_(seenOut);
}

}  // namespace cizora::desktop
