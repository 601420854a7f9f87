#pragma once

#include "game/app/Look.h"

namespace cizora {

/// How many tips or filters are left. Its parent must lie at the origin of the screen.
class CountBadge final : public Sprite {
public:
    /// What a video earns, and the largest count that has a picture.
    static constexpr int kRefill = 3;

    /// The pictures are `prefix` + 1 to 3 + ".png".
    explicit CountBadge(std::string prefix);

    /// Hides the badge for a count that has no picture.
    void setCount(int count);
    /// A large "3" flies over `layer` to the badge, and `grant` runs as it lands. The player has earned it, so it
    /// runs at once if the screen is left before that.
    void flyRefill(Node& layer, std::function<void()> grant);

private:
    void onExit() override;
    void grantOldest();
    std::string pictureOf(int count) const { return prefix_ + std::to_string(count) + ".png"; }

    std::string prefix_;
    std::vector<std::function<void()>> owed_;
};

}  // namespace cizora
