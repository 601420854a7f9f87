#include "game/jielong/MilestoneBar.h"

#include <fmt/core.h>

#include "game/app/Saturating.h"
#include "game/ui/LevelText.h"

namespace cizora {
namespace {

// In sizes of the panel, from its centre.
constexpr double kBarEnd = 0.34;
constexpr double kBarLine = -0.25;

}  // namespace

MilestoneBar::MilestoneBar(const Node& panel, int level, const Milestones& marks) {
    if (marks.nextExists) {
        const Node& envelope = addMark(panel, marks.next, marks.nextIsLast ? kBarEnd : 0);
        const auto hint = fmt::format("还差{}关解锁大红包", saturatingSubtract(marks.next, level));
        add(text(hint, 30, kBrown), {panel.x(), envelope.at(0, -1.2).y});
    }
    if (marks.hasSecond) addMark(panel, marks.second, kBarEnd);
    addBar(panel, marks.progress);
}

const Node& MilestoneBar::addMark(const Node& panel, int level, double across) {
    add(text(levelText(level), 30, kBrown), panel.at(across, -0.2));
    const auto envelope = picture("public_money_small.png");
    return *add(envelope, panel.at(across, kBarLine) - envelope->size().at(0, 0.8));
}

void MilestoneBar::addBar(const Node& panel, double progress) {
    const auto track = add(picture("jlsuccess_bar_bg.png"), panel.at(0, kBarLine));
    const auto fill = picture("jlsuccess_bar.png");
    track->add(fill, fill->size().at(0.5 * progress, 0.6))->setScale({progress, 1});
}

}  // namespace cizora
