#pragma once

#include "engine/scene/Layer.h"
#include "game/app/Look.h"
#include "game/net/ReplyRecords.h"

namespace cizora {

/// The referral hub's first tab: what the friends have brought in, and the ways to invite more.
class IncomeProfitLayer final : public engine::Layer {
public:
    /// Builds the panel below `top`. An empty text leaves it its own rules.
    void profitUICreate(double top, const std::string& rulesText);

    void updateValueUI(const FriendIncome& income);

private:
    /// One source of income: today's in coins, and all of it as money.
    struct Column {
        std::shared_ptr<Label> today;
        std::shared_ptr<Label> total;
    };

    Column addColumn(int column, const char* caption);
    void createInvitation();
    void setFigure(Label& figure, const std::string& words) const;

    void toShare();
    void toScanCode();

    std::shared_ptr<Sprite> panel_;
    Column invitations_;
    Column tribute_;
    std::shared_ptr<Label> total_;
};

}  // namespace cizora
