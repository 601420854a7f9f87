#pragma once

#include "game/cash/AccountPage.h"
#include "game/cash/WealthLine.h"

namespace cizora {

/// The account hub: who the player is, what the coins are worth, and the way to every other cash screen.
class CashHome final : public AccountPage, public Created<CashHome> {
public:
    void init() { menuCreate(); }

private:
    void onEnter() override;
    void onExit() override;

    void menuCreate();
    void createPlayer();
    void createBalance(const Node& panel);
    void createDoors(const Node& panel);
    void createMenu();

    void createUserHeadImage() override;
    void createUserInfo() override;
    void updateValue() { balance_->updateValue(); }

    void toGetCoin();
    void toLogin();
    void toLoginOut();

    std::shared_ptr<Sprite> headFrame_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<Button> login_;
    std::shared_ptr<Button> logout_;
    std::shared_ptr<WealthLine> balance_;
};

}  // namespace cizora
