/*
 * Joins the coin count and its worth in money into one line, and lays it out again on each update
 * because both widths change with the balance.
 */
#include "game/cash/WealthLine.h"

#include "game/app/UserDefaultUtil.h"
#include "game/ui/Fitting.h"

namespace cizora {

WealthLine::WealthLine(double countSize, double room)
    : room_(room), count_(add(boldText("", countSize, kRed))), voucher_(add(std::make_shared<VoucherLine>(32, 46))) {}

void WealthLine::updateValue() {
    const int coins = UserDefaultUtil::getUserGoldCoin();
    count_->setText(std::to_string(coins));
    count_->setPosition(count_->size().at(0.5, 0));
    voucher_->setCoins(coins);
    voucher_->setPosition(count_->at(0.6, 0));
    setSize({voucher_->bounds().right(), 0});
    // Comes after setSize, as the fitting needs the line's new width.
    shrinkToWidth(*this, room_);
}

}  // namespace cizora
