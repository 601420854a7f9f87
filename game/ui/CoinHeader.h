#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The player's head and coins at the top left, both doors to the account hub. It shows only with the cash features
/// on, but keeps its place either way, since other things line up with it. Add it at the origin of its screen.
class CoinHeader final : public Node {
public:
    /// The cash button follows its own switch, unless the screen says whether it shows.
    CoinHeader();
    explicit CoinHeader(bool showsCashButton);

    /// Shows the balance as it is now.
    void updateValue();
    /// Shows the head as it is now. Entering the screen does so too.
    void createUserHeadImage();

    const Node& panel() const { return *panel_; }
    /// Where earned coins fly to.
    Vec2 amountPosition() const { return amount_->position(); }

private:
    void onEnter() override;

    std::shared_ptr<Button> head_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Label> amount_;
};

}  // namespace cizora
