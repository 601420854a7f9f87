#include "engine/widgets/TableView.h"

namespace engine {

TableView::TableView(Size size, double rowHeight, TableSource source)
    : ScrollView(size), source_(std::move(source)), rowHeight_(rowHeight) {}

void TableView::reload() {
    stopActions();
    count_ = 0;
    scrollTo(0);
    count_ = rowHeight_ > 0 ? source_.count() : 0;
    setContentHeight(static_cast<double>(count_) * rowHeight_);
}

void TableView::refreshRow(std::size_t index) {
    const auto found = shown_.find(index);
    if (found == shown_.end()) return;
    found->second->removeAllChildren();
    source_.fill(*found->second, index);
}

void TableView::onScroll() {
    if (count_ == 0) return recycleOutside(0, 0);
    const auto first = static_cast<std::size_t>(scrolled() / rowHeight_);
    const auto end = std::min(count_, static_cast<std::size_t>(std::ceil((scrolled() + height()) / rowHeight_)));
    recycleOutside(first, end);
    for (std::size_t index = first; index < end; ++index) {
        if (!shown_.contains(index)) showRow(index);
    }
}

void TableView::recycleOutside(std::size_t first, std::size_t end) {
    std::erase_if(shown_, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (index >= first && index < end) return false;
        row->removeFromParent();
        spare_.push_back(row);
        return true;
    });
}

void TableView::showRow(std::size_t index) {
    if (spare_.empty()) spare_.push_back(std::make_shared<Node>());
    const auto row = shown_[index] = spare_.back();
    spare_.pop_back();
    row->setSize({width(), rowHeight_});
    content().add(row, {0, content().height() - static_cast<double>(index + 1) * rowHeight_});
    refreshRow(index);
}

void TableView::onTap(Vec2 point) {
    const auto tapped =
        std::ranges::find_if(shown_, [point](auto& row) { return row.second->bounds().contains(point); });
    if (tapped != shown_.end() && source_.tapped) source_.tapped(tapped->first);
}

}  // namespace engine
