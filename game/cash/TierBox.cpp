/*
 * Draws one withdrawal tier as a button whose look depends on selection and on whether the tier is
 * used up. The constructor paints it as unselected and unused, so repaint has to run before a used
 * tier looks used.
 */
#include "game/cash/TierBox.h"

#include "game/cash/Tiers.h"
#include "game/ui/Fitting.h"

namespace cizora {
namespace {

constexpr Colour kUsedGrey{92, 92, 92};
constexpr auto kBadge = "cash_out_new.png";

}  // namespace

// The body reads tier_, because the parameter has been moved from by then.
TierBox::TierBox(CashInfo tier, Handler picked) : Button(kPlainPicture, "", std::move(picked)), tier_(std::move(tier)) {
    badge_ = picture(kBadge);
    add(badge_, size().centre() + badge_->size().at(0.45, 1.8));
    badge_->setVisible(isNewUserTier(tier_));

    const double room = 0.86 * width();
    price_ = fitted(boldText(tier_.price_name, 44, kRed), room);
    add(price_, size().centre() + price_->size().at(0, 0.1));

    const auto cost = fitted(boldText(tier_.price_descr, 24, kFadedBrown), room);
    add(cost, price_->position() - cost->size().at(0, 1.8));
}

void TierBox::repaint(bool selected) {
    // Asked afresh on every repaint, since a withdrawal can use the tier up while the box exists.
    const bool used = isUsedUp(tier_);
    const char* chosen = used ? "cash_out_box_selected_dray.png" : "cash_out_box_selected.png";
    setPicture(selected ? chosen : kPlainPicture);
    badge_->setPicture(used ? "cash_out_new_dray.png" : kBadge);
    price_->setColour(used ? kUsedGrey : kRed);
}

}  // namespace cizora
