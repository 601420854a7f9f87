#pragma once

#include "engine/widgets/TextField.h"
#include "game/app/Listening.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/Page.h"

namespace cizora {

/// Takes the invitation code of the friend who brought the player in.
class CashInvitation final : public Page, public Created<CashInvitation>, private HttpRequestUtilDelegate {
public:
    void init() { menuCreate(); }

private:
    void onExit() override { replies_.reset(); }
    engine::TouchClaim onTouchBegan(Vec2 point) override;

    void menuCreate();
    void createField();
    void createHelp(const Node& submit);

    void toDoInvitation();

    void dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) override;

    std::shared_ptr<Sprite> frame_;
    std::shared_ptr<engine::TextField> field_;
    Listening replies_;
};

}  // namespace cizora
