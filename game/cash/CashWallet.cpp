/*
 * Shows the coin balance, its voucher line, today's and earlier totals, and a list of coin events,
 * with a button that opens the withdrawal page. init() builds the widgets and requests the history
 * once, while the balance is read from local storage on each entry. The reply fills events_ and
 * both totals, then reloads the table, whose callbacks draw rows from events_.
 */
#include "game/cash/CashWallet.h"

#include <algorithm>
#include <cstdint>

#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/cash/CashLook.h"
#include "game/cash/CashOut.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Fitting.h"
#include "game/ui/ListPanel.h"

namespace cizora {
namespace {

enum Tag { kTodayTag = 9, kEarlierTag, kCountTag, kVoucherTag, kAmountTag = 100, kCoinTag = 104 };

constexpr Colour kSpentGreen{117, 184, 0};
constexpr int kRowsInView = 6;

void toCash() {
    GameSoundUtil::playSound(Sound::Click);
    stage().push(CashOut::createScene());
}

void fillRow(Node& row, const GoldcoinEventInfo& event) {
    addDivider(row, "cash_wallet_line.png");
    const auto coin = row.add(tagged(kCoinTag, picture("public_coin_samll.png")), row.size().at(0.92, 0.5));

    // A negative number brings its own minus sign, so just the plus is added. Zero gets no sign
    // and is drawn in red like a gain.
    const std::string figure = (event.goldcoin > 0 ? "+" : "") + std::to_string(event.goldcoin);
    const auto amount = fitted(text(figure, 34, event.goldcoin < 0 ? kSpentGreen : kRed), 0.21 * row.width());
    amount->setTag(kAmountTag);
    amount->setAnchor({0, 0});
    // The longer an amount, the nearer it comes to the coin, but it never touches it.
    const double width = amount->bounds().width;
    // Take a coin 40 wide centred at 500, so that its left edge is at 480. An amount 100 wide
    // starts at min(372, 376) = 372 and ends at 472; one 160 wide starts at min(324, 316) = 316
    // and ends at 476. The second bound takes over once the amount is wider than three coins. The
    // coin has to be placed first, as both bounds are measured from it.
    row.add(amount, {std::min(coin->at(-1.2, 0).x - 0.8 * width, coin->at(-0.6, 0).x - width), 0.35 * row.height()});

    addHistoryEntry(row, event.event_name, event.created_at);
}

}  // namespace

void CashWallet::init() {
    menuCreate();
    createTableView();
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData("getGoldcoinRecord");
}

void CashWallet::menuCreate() {
    add(pageBackground("cash_wallet_bg.png"));
    addTitle("钱包", 1.6);
    createBalance();
    createTotals();
    addBackButton();
}

void CashWallet::createBalance() {
    const auto icon = picture("public_coin.png");
    // Moved one and a half icon widths left of the middle, which leaves room for the figure that
    // starts beside the icon.
    add(icon, screen().at(0.5, 0.88) - icon->size().at(1.5, 0));
    count_ = add(tagged(kCountTag, boldText("", 48, kRed)), icon->at(0.8, 0));
    // Anchored at its left edge, so a longer balance grows to the right, away from the icon.
    count_->setAnchor({0, 0.5});

    voucher_ = tagged(kVoucherTag, std::make_shared<VoucherLine>(34, 48));
    add(voucher_, screen().at(0.5, 0.88) - voucher_->opening().size().at(1, 2));

    const auto withdraw = button(kWithdrawButton, toCash);
    add(withdraw, {screen().width / 2, voucher_->y() - 1.1 * withdraw->height()});
}

void CashWallet::createTotals() {
    add(boldText("今日金币", 32, kBrown), screen().at(0.25, 0.68));
    const auto heading = add(boldText("累计金币（截止昨日）", 32, kBrown), screen().at(0.75, 0.68));

    const double y = heading->at(0, -1.5).y;
    today_ = add(tagged(kTodayTag, boldText("", 36, kRed)), {0.25 * screen().width, y});
    earlier_ = add(tagged(kEarlierTag, boldText("", 36, kRed)), {0.65 * screen().width, y});
}

void CashWallet::createTableView() {
    add(boldText("金币明细", 38, kBrown), screen().at(0.15, 0.56));
    table_ = addListPanel(*this, "cash_wallet_detail_bg.png", 0.54 * screen().height, kRowsInView,
                          {.count = [this] { return events_.size(); },
                           .fill = [this](Node& row, std::size_t index) { fillRow(row, events_[index]); }});
}

void CashWallet::updateValue() {
    // Read once for both lines, so that the coins and the voucher always describe the same
    // balance.
    const int coins = UserDefaultUtil::getUserGoldCoin();
    count_->setText(std::to_string(coins));
    voucher_->setCoins(coins);
}

void CashWallet::dataRequestCompletedForGoldcoinRecord(const GoldcoinEventList& list) {
    // Stored before the reload below, which asks the callbacks for the new count and rows.
    events_ = list.goldcoinlist;
    today_->setText(std::to_string(list.totaytotalgold));
    // The total up to yesterday is the local balance less today's coins from the server: 1200 and
    // 300 give 900. The balance is widened first, so the subtraction can't overflow an int.
    earlier_->setText(std::to_string(std::int64_t{UserDefaultUtil::getUserGoldCoin()} - list.totaytotalgold));
    table_->reload();
}

}  // namespace cizora
