/*
 * Shows words on a dark panel in the running scene and removes them after 3 or 6 seconds. The
 * toast's own timer ends it, so the caller keeps nothing.
 */
#include "game/app/ToastUtil.h"

#include "game/app/Look.h"

namespace cizora {
namespace {

constexpr Seconds kShortTime = 3s;
constexpr Seconds kLongTime = 6s;
constexpr double kFontSize = 40;
constexpr double kPadding = 12;
constexpr Colour kPanel = engine::kBlack.withAlpha(150);

/// Unboxed, unless a line would run off the screen.
std::shared_ptr<Label> fittingText(const std::string& words) {
    // Measured without a box first; only text wider than the screen less the padding is laid out
    // again, so short words keep a tight panel.
    auto label = boldText(words, kFontSize, kWhite);
    const double room = screen().width - kPadding;
    return label->width() <= room ? label : boldText(words, kFontSize, kWhite, {.width = room});
}

}  // namespace

void ToastUtil::showToast(const std::string& words, bool longTime) {
    engine::Scene* scene = stage().runningScene();
    // Without a running scene there is nothing to hold the toast, and the words are dropped.
    if (!scene) return;
    const auto label = fittingText(words);
    // A label of 300 by 50 gives a panel of 312 by 72.
    const Size size{label->width() + kPadding, label->height() * 1.2 + kPadding};

    ToastUtil* toast = scene->add(std::make_shared<ToastUtil>()).get();
    toast->add(std::make_shared<engine::ColourLayer>(kPanel, size), screen().centre() - size.at(0.5, 0))
        ->add(label, size.centre());
    toast->timers().after("onScheduleOnce", longTime ? kLongTime : kShortTime, [toast] { toast->removeFromParent(); });
}

}  // namespace cizora
