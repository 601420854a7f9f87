#pragma once

#include "game/app/Created.h"
#include "game/ui/Page.h"

namespace cizora {

/// The "about" page: the store, feedback, the policies, cancelling the account, and who made the game.
class GameSetting final : public Page, public Created<GameSetting> {
public:
    void init();

private:
    void createTableView();
    void toCancelAccount();
};

}  // namespace cizora
