#pragma once

#include "game/cash/VoucherLine.h"

namespace cizora {

/// The player's coins and then what they are worth, on one line. It is placed by the middle of its left end.
class WealthLine final : public Node {
public:
    /// A line that would be wider than `room` is scaled down.
    WealthLine(double countSize, double room);

    /// Shows the balance as it is now.
    void updateValue();

private:
    double room_;
    std::shared_ptr<Label> count_;
    std::shared_ptr<VoucherLine> voucher_;
};

}  // namespace cizora
