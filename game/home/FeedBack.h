#pragma once

#include "game/app/Created.h"
#include "game/app/Listening.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/Page.h"

namespace engine {
class TextField;
}

namespace cizora {

/// The page on which the player writes to us.
class FeedBack final : public Page, public Created<FeedBack>, private HttpRequestUtilDelegate {
public:
    void init();

private:
    void createTextField();
    void createHelp(const Node& submit);

    void toDoFeedBack();
    void dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) override;

    engine::TouchClaim onTouchBegan(Vec2 point) override;
    void onExit() override { listening_.reset(); }

    std::shared_ptr<Sprite> paper_;
    std::shared_ptr<engine::TextField> field_;
    Listening listening_;
};

}  // namespace cizora
