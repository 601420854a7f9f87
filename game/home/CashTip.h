#pragma once

#include "game/app/Look.h"

namespace cizora {

/// Under the coins: how many more the next withdrawal takes.
class CashTip final : public Sprite {
public:
    explicit CashTip(const Node& coinPanel);

    /// Shows the distance as it is now, or hides when no tier lies ahead.
    void updateUIStatus();

private:
    std::shared_ptr<Label> distance_;
};

}  // namespace cizora
