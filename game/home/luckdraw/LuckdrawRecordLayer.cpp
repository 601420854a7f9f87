/*
 * Lists the player's past wins in a scrolling table fed by one server request. init() builds the
 * panel and then the table, which is measured from it; onEnter() asks for the records. The reply
 * replaces records_, and the table reads that vector through its two callbacks, so a change to it
 * has to be followed by a reload.
 */
#include "game/home/luckdraw/LuckdrawRecordLayer.h"

#include "game/home/Activity.h"
#include "game/home/luckdraw/LuckdrawRules.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Fitting.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

enum Tag { kNoRecordsTag = 99, kKindTag, kPrizeTag, kTimeTag, kIconTag };

constexpr int kRowsInView = 6;

/// The column runs between these shares of the row's width.
void addColumn(Node& row, Tag tag, const std::string& words, double left, double right) {
    // The words get the room between the two shares: the prize column, from 0.45 to 0.66, has 0.21
    // of the row's width.
    const auto label = tagged(tag, fitted(text(words, 28, kWarmBrown), (right - left) * row.width()));
    row.add(label, row.size().at(left, 0.25))->setAnchor({0, 0});
}

void fillRow(Node& row, const LuckdrawEventInfo& record) {
    // An award type other than coins is shown as rain, in the words as well as in the icon.
    const bool isCoins = record.award_type == static_cast<int>(AwardType::Coins);
    const auto line = picture("cash_record_line.png");
    row.add(line, {row.width() / 2, line->height() / 2});

    addColumn(row, kKindTag, record.luck_type_name, 0.08, 0.36);
    addColumn(row, kPrizeTag, std::to_string(record.award_value) + (isCoins ? "金币" : "雨露"), 0.45, 0.66);
    addColumn(row, kTimeTag, record.created_at, 0.67, 0.965);

    const char* icon = isCoins ? "luckdraw/luckdraw_prize_win_goldcoin.png" : "luckdraw/luckdraw_prize_win_rain.png";
    // Centred at 0.4, in the gap between the first column's end at 0.36 and the prize's words at
    // 0.45.
    row.add(tagged(kIconTag, picture(icon)), row.size().at(0.4, 0.5));
}

}  // namespace

LuckdrawRecordLayer::LuckdrawRecordLayer() : Modal(kActivityDim) {}

void LuckdrawRecordLayer::init() {
    add(std::make_shared<FeedAd>(0.2s));
    menuCreate();
    createTableView();
}

void LuckdrawRecordLayer::onEnter() {
    // Listening starts before the request goes out, so that this layer is in place for the reply.
    listening_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData("getLuckDrawRecord");
}

void LuckdrawRecordLayer::menuCreate() {
    panel_ = add(hangingPanel("luckdraw/luckdraw_prize_win_bg.png", 0.6));
    add(boldText("中奖记录", 40, kBrown), panel_->at(0, 0.44));
    for (const auto& [head, offset] : {std::pair{"抽奖方式", -0.32}, {"奖励", 0.0}, {"获得时间", 0.32}}) {
        add(boldText(head, 28, kBrown), panel_->at(offset, 0.35));
    }
    add(cornerButton(*panel_, [this] { closeTouchDown(); }));

    noRecords_ = add(tagged(kNoRecordsTag, boldText("暂无中奖记录", 28, kBrown)), panel_->at(0, 0.25));
    // Hidden until a reply proves the list empty; otherwise the note would show while the request
    // is still under way.
    noRecords_->setVisible(false);
}

void LuckdrawRecordLayer::createTableView() {
    const Size view = panel_->size().part(1, 0.8);
    const engine::TableSource source{
        .count = [this] { return records_.size(); },
        .fill = [this](Node& row, std::size_t index) { fillRow(row, records_[index]); },
    };
    table_ = std::make_shared<engine::TableView>(view, view.height / kRowsInView, source);
    // The table starts at -0.48 and is 0.8 of the panel high, so its top is at 0.32, just under
    // the headings at 0.35.
    add(table_, panel_->at(-0.5, -0.48), 1);
}

void LuckdrawRecordLayer::dataRequestCompletedForLuckDrawRecord(const LuckdrawEventList& list) {
    records_ = list.luckdrawlist;
    noRecords_->setVisible(records_.empty());
    table_->reload();
}

}  // namespace cizora
