#include "game/app/Doors.h"

#include "game/cash/CashHome.h"
#include "game/cash/IncomeHome.h"
#include "game/home/GameMain.h"
#include "game/home/ShareLayer.h"
#include "game/launch/GameWelcome.h"

namespace cizora::doors {

void goToWelcome() {
    // Nothing would ever return to the scenes beneath.
    while (stage().depth() > 1) stage().pop();
    stage().replace(GameWelcome::createScene());
}

void goHome() {
    stage().replace(GameMain::createScene());
}

void openAccountHub() {
    stage().push(CashHome::createScene());
}

void openIncomeHub() {
    stage().push(IncomeHome::createScene());
}

void openSharePoster(engine::Node& opener, const std::string& words) {
    const auto share = ShareLayer::create();
    share->captureToShare(words);
    opener.add(share, kPopupZ);
}

}  // namespace cizora::doors
