#pragma once

#include "game/app/Look.h"
#include "game/data/ConfigRecords.h"

namespace cizora {

/// One withdrawal tier, to be picked.
class TierBox final : public Button {
public:
    static constexpr auto kPlainPicture = "cash_out_box.png";

    TierBox(CashInfo tier, Handler picked);

    /// Also greys a tier that has been used up since.
    void repaint(bool selected);

private:
    CashInfo tier_;
    std::shared_ptr<Sprite> badge_;
    std::shared_ptr<Label> price_;
};

}  // namespace cizora
