#include "game/app/Doors.h"

#include "game/launch/GameWelcome.h"

namespace cizora::doors {

void goToWelcome() {
    stage().replace(GameWelcome::createScene());
}

void goHome() {
    // TODO: the home scene.
}

void openAccountHub() {
    // TODO: the account hub.
}

void openIncomeHub() {
    // TODO: the income hub.
}

void openSharePoster(engine::Node&, const std::string&) {
    // TODO: the share poster.
}

}  // namespace cizora::doors
