#pragma once

#include "game/ui/CountBadge.h"

namespace cizora {

/// The buttons and the title around the crossword. Add it at the origin of its screen.
class CrosswordTopBar final : public Node {
public:
    CrosswordTopBar(Button::Handler tip, Button::Handler reset);

    /// Shows the level and the tips as they are now.
    void updateValue();
    CountBadge& tipBadge() { return *tipBadge_; }
    /// Five coins fly over `layer` into the lucky bag, if the cash features are on.
    void doLuckyCoinAnimi(Node& layer, Vec2 from);

private:
    std::shared_ptr<MenuItem> luckyBag_;
    std::shared_ptr<CountBadge> tipBadge_;
    std::shared_ptr<Label> title_;
};

}  // namespace cizora
