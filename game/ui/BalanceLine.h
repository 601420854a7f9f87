#pragma once

#include "game/app/Look.h"

namespace cizora {

/// "我的金币：", the balance and what it is worth, in light letters. Its position is the centre of that caption.
class BalanceLine final : public Node {
public:
    explicit BalanceLine(double fontSize);

    /// Shows the balance as it is now.
    void updateValue();

private:
    std::shared_ptr<Sprite> icon_;
    std::shared_ptr<Label> balance_;
    std::shared_ptr<Label> voucher_;
};

}  // namespace cizora
