#pragma once

#include "game/app/Created.h"
#include "game/ui/FormPage.h"

namespace cizora {

/// Takes the invitation code of the friend who brought the player in.
class CashInvitation final : public FormPage, public Created<CashInvitation> {
public:
    void init() { menuCreate(); }

private:
    void menuCreate();
    void toDoInvitation();
    void dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) override;
};

}  // namespace cizora
