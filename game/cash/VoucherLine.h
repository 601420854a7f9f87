#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The balance as money: "（红包券 0.5 元)". It is placed by the middle of its left end.
class VoucherLine final : public Node {
public:
    VoucherLine(double wordSize, double valueSize);

    void setCoins(int coins);

    const Label& opening() const { return *opening_; }

private:
    std::shared_ptr<Label> opening_;
    std::shared_ptr<Label> value_;
    std::shared_ptr<Label> closing_;
};

}  // namespace cizora
