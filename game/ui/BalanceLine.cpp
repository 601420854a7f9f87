#include "game/ui/BalanceLine.h"

#include "game/app/UserDefaultUtil.h"
#include "game/ui/Coins.h"

namespace cizora {
namespace {

enum Tag { kVoucherTag = 17, kBalanceTag = 18 };

/// The left edge of `node` comes to lie `reach` widths of `previous` from the centre of that.
void placeAfter(Node& node, const Node& previous, double reach) {
    node.setPosition(previous.at(reach, 0) + node.size().at(0.5, 0));
}

}  // namespace

BalanceLine::BalanceLine(double fontSize) {
    const auto caption = add(boldText("我的金币：", fontSize, kWhite));
    icon_ = add(picture("public_coin_samll.png"));
    placeAfter(*icon_, *caption, 0.5);
    balance_ = add(tagged(kBalanceTag, boldText("", fontSize, kWhite)));
    voucher_ = add(tagged(kVoucherTag, boldText("", fontSize, kOrange)));
    updateValue();
}

void BalanceLine::updateValue() {
    const int balance = UserDefaultUtil::getUserGoldCoin();
    balance_->setText(std::to_string(balance));
    voucher_->setText("（" + coins::moneyText(balance) + "元红包券）");
    placeAfter(*balance_, *icon_, 0.6);
    placeAfter(*voucher_, *balance_, 0.6);
}

}  // namespace cizora
