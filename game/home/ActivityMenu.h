#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The doors to the lucky draw, the ranking and the referrals, which show with the cash features on. Add it at the
/// origin of its screen.
class ActivityMenu final : public Node {
public:
    ActivityMenu();

private:
    void touchRanking();
};

}  // namespace cizora
