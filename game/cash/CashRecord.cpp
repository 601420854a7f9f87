/*
 * Shows the player's withdrawals as a scrolling list. init() builds the table and a hidden line
 * for an empty history; onEnter() registers for replies and asks for the records. The reply
 * replaces events_, from which the table's callbacks read when it reloads.
 */
#include "game/cash/CashRecord.h"

#include "game/cash/CashLook.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Fitting.h"
#include "game/ui/ListPanel.h"

namespace cizora {
namespace {

constexpr int kEmptyTextTag = 100;
constexpr int kAmountTag = 100;
constexpr int kRowsInView = 9;

void fillRow(Node& row, const CashEventInfo& event) {
    addDivider(row, "cash_record_line.png");
    // Starting at 75% of the row and at most 22% wide, the amount ends by 97%.
    const auto amount = fitted(text(event.price_name, 34, kRed), 0.22 * row.width());
    row.add(tagged(kAmountTag, amount), row.size().at(0.75, 0.35))->setAnchor({0, 0});
    addHistoryEntry(row, event.status_name, event.created_at);
}

}  // namespace

void CashRecord::init() {
    menuCreate();
    createTableView();
}

void CashRecord::onEnter() {
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData("getCashRecord");
}

void CashRecord::menuCreate() {
    addScenery();
    addTitle("提现记录", 1.5);
    addBackButton();
}

void CashRecord::createTableView() {
    table_ = addListPanel(*this, "cash_record_detail_bg.png", 0.89 * screen().height, kRowsInView,
                          {.count = [this] { return events_.size(); },
                           .fill = [this](Node& row, std::size_t index) { fillRow(row, events_[index]); }});
    emptyText_ = add(tagged(kEmptyTextTag, boldText("暂无提现记录", 38, kBrown)), screen().at(0.5, 0.8), 2);
    // Hidden until a reply proves the history empty, so that it doesn't show while the records are
    // still loading.
    emptyText_->setVisible(false);
}

void CashRecord::dataRequestCompletedForCashEventRecord(const CashEventList& list) {
    // Must precede the reload, which reads the row count and contents from events_.
    events_ = list.cashlist;
    emptyText_->setVisible(events_.empty());
    table_->reload();
}

}  // namespace cizora
