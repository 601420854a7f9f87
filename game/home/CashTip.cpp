/*
 * Works out how many coins separate the balance from the tier that getCashInfo() picks for it, and
 * shows that under the coin panel.
 */
#include "game/home/CashTip.h"

#include "game/app/Saturating.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/ui/Fitting.h"

namespace cizora {
namespace {

enum Tag { kDistanceTag = 12, kTipTag = 25 };

}  // namespace

CashTip::CashTip(const Node& coinPanel) : Sprite("main_cashtip_bg.png") {
    setTag(kTipTag);
    setPosition(coinPanel.at(0.5, 0) - size().at(0, 1.1));
    distance_ = add(tagged(kDistanceTag, boldText("", 24, kOrange)), size().at(0.5, 0.4));
}

void CashTip::updateUIStatus() {
    const int balance = UserDefaultUtil::getUserGoldCoin();
    const CashInfo tier = DBDataAccess::getInstance()->getCashInfo(balance);
    // An id of 0 stands for no tier; the text is still set then, but stays hidden.
    setVisible(tier.id != 0 && RewardVideoUtil::getInstance()->isOpenCashBtn());
    // With 700 coins and a tier at 1000, the tip says 300.
    const int missing = saturatingSubtract(tier.goldcoin, balance);
    setFittedText(*distance_, "距离提现" + tier.price_name + "额度还差" + std::to_string(missing), 0.92 * width());
}

}  // namespace cizora
