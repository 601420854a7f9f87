/*
 * Sets three labels in a row, each placed from the right edge of the one before, so setCoins has
 * to lay out the line again whenever the amount changes.
 */
#include "game/cash/VoucherLine.h"

#include "game/ui/Coins.h"

namespace cizora {

VoucherLine::VoucherLine(double wordSize, double valueSize)
    : opening_(add(boldText("（红包券", wordSize, kWarmBrown))),
      value_(add(boldText("", valueSize, kRed))),
      closing_(add(boldText("元)", wordSize, kWarmBrown))) {
    opening_->setPosition(opening_->size().at(0.5, 0));
}

void VoucherLine::setCoins(int coins) {
    value_->setText(coins::moneyText(coins));
    // Half its own width would make it touch the opening; 0.6 leaves a tenth as a gap.
    value_->setPosition(opening_->at(0.5, 0) + value_->size().at(0.6, 0));
    closing_->setPosition(value_->at(0.5, 0) + closing_->size().at(0.6, 0));
    setSize({closing_->bounds().right(), 0});
}

}  // namespace cizora
