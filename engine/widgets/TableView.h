#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Where a table's rows come from.
struct TableSource {
    std::function<std::size_t()> count;
    /// Builds the row at an index into a node of the row's size, which the table has emptied for it.
    std::function<void(Node& row, std::size_t index)> fill;
    std::function<void(std::size_t index)> tapped;  ///< Optional.
};

/// Rows of one height, from the top down. Only those in view exist; one that leaves is used again for one that comes.
class TableView final : public ScrollView {
public:
    /// Empty until the first `reload`.
    TableView(Size size, double rowHeight, TableSource source);

    /// Takes effect, like a new size, at the next `reload`.
    void setRowHeight(double height) { rowHeight_ = height; }
    /// Counts and fills the rows again, and goes back to the top.
    void reload();
    /// Fills the row again if it is in view.
    void refreshRow(std::size_t index);

private:
    void onScroll() override;
    void onTap(Vec2 point) override;
    void recycleOutside(std::size_t first, std::size_t end);
    void showRow(std::size_t index);

    TableSource source_;
    double rowHeight_;
    std::size_t count_ = 0;
    std::map<std::size_t, std::shared_ptr<Node>> shown_;
    std::vector<std::shared_ptr<Node>> spare_;
};

}  // namespace engine
