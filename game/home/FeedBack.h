#pragma once

#include "game/app/Created.h"
#include "game/ui/FormPage.h"

namespace cizora {

/// The page on which the player writes to us.
class FeedBack final : public FormPage, public Created<FeedBack> {
public:
    void init();

private:
    void toDoFeedBack();
    void dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) override;
};

}  // namespace cizora
