#pragma once

#include "game/app/Look.h"
#include "game/net/ReplyRecords.h"

namespace cizora {

/// The numbers are the server's.
enum class RankType { JieLong = 0, Cai = 1, Wealth = 2 };

/// Fills a table's row with the player at that index of a ranking.
void updateCellUI(Node& row, std::size_t index, const RankingInfo& player, RankType type);

/// The player's own standing, which stays above the table. Its position is its centre.
class MyRankingRow final : public Node {
public:
    explicit MyRankingRow(double panelWidth);

    /// Where the reply has no figure, the one on this device stands in.
    void updateMyRankingUI(const RankingList& reply, RankType type);

private:
    double panelWidth_;
    std::shared_ptr<Label> place_;
    std::shared_ptr<Label> value_;
};

}  // namespace cizora
