#pragma once

#include "game/app/Look.h"
#include "game/jielong/ClearingRules.h"

namespace cizora {

/// How far it is to the next big red envelope. It lies over the foot of `panel`; add it at the origin of that panel's
/// screen.
class MilestoneBar final : public Node {
public:
    MilestoneBar(const Node& panel, int level, const Milestones& marks);

private:
    /// `across` is in widths of the panel from its middle. Gives the mark's envelope.
    const Node& addMark(const Node& panel, int level, double across);
    void addBar(const Node& panel, double progress);
};

}  // namespace cizora
