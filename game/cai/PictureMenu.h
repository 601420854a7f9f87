#pragma once

#include "game/ui/CountBadge.h"

namespace cizora {

/// The titles and the buttons around a picture level. Add it at the origin of its screen.
class PictureMenu final : public Node {
public:
    struct Tools {
        Button::Handler filter;
        Button::Handler tip;
        Button::Handler reset;
    };

    explicit PictureMenu(Tools tools);

    /// Shows the level, the tips and the filters as they are now.
    void updateValue();

    CountBadge& tipBadge() { return *tipBadge_; }
    CountBadge& filterBadge() { return *filterBadge_; }

private:
    void addTitles();
    /// `column` is -1, 0 or 1.
    std::shared_ptr<MenuItem> addTool(int column, Pair pictures, Button::Handler handler);
    std::shared_ptr<CountBadge> addBadge(int tag, const Node& tool);

    std::shared_ptr<Label> level_;
    std::shared_ptr<CountBadge> tipBadge_;
    std::shared_ptr<CountBadge> filterBadge_;
};

}  // namespace cizora
