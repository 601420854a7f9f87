/*
 * Builds a page with a list whose rows are data: a title, a detail text and the action that a tap
 * runs. The init method lays down the scenery, title and back button, and then makes the list. The
 * list gets its row count, cell contents and tap handling from three closures that look rows up by
 * index in the same table. A tap opens a link, pushes another scene or adds a layer to this page,
 * depending on the row's action.
 */
#include "game/home/GameSetting.h"

#include "engine/display/Display.h"
#include "game/app/BuildSettings.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/home/CancelAccountLayer.h"
#include "game/home/FeedBack.h"
#include "game/ui/ListPanel.h"

namespace cizora {
namespace {

enum Tag { kTitleTag = 100, kDetailTag = 101 };
constexpr int kCancelAccountZ = 4;

// The rows that inform use designated initialisers, which must name these fields in the order
// declared here.
struct Row {
    std::string title;
    std::function<void()> action;  ///< Empty for a row that only informs.
    std::string detail = ">";
    double detailLeft = 0.9;  ///< In widths of the row.
    double detailSize = 34;
};

std::function<void()> opening(const std::string& url) {
    // The address is captured by copy, because the action runs long after the row table was built.
    return [url] { engine::display().openUrl(url); };
}

void fillCell(Node& cell, const Row& row) {
    addDivider(cell, "setting_cell_line.png");
    cell.add(tagged(kTitleTag, boldText(row.title, 34, kWarmBrown)), cell.size().at(0.05, 0.35))->setAnchor({0, 0});
    cell.add(tagged(kDetailTag, boldText(row.detail, row.detailSize, kWarmBrown)), cell.size().at(row.detailLeft, 0.35))
        ->setAnchor({0, 0});
}

void touchRow(const Row& row) {
    // This check is needed because calling an empty std::function throws. It also keeps the two
    // rows that only inform silent.
    if (!row.action) return;
    GameSoundUtil::playSound(Sound::Click);
    row.action();
}

}  // namespace

void GameSetting::init() {
    addScenery();
    addTitle("关于", 1.5);
    addBackButton();
    createTableView();
}

void GameSetting::createTableView() {
    const std::vector<Row> rows{
        {"评论我们", opening(GameConstants::MARKET_URL)},
        {"反馈投诉", [] { stage().push(FeedBack::createScene()); }},
        {"用户协议", opening(GameConstants::USER_AGREEMENT_URL)},
        {"隐私政策", opening(GameConstants::PRIVACY_POLICY_URL)},
        {"注销帐号", [this] { toCancelAccount(); }},
        {.title = "当前版本", .detail = std::string("V ") + GameConstants::APP_VERSION, .detailLeft = 0.78},
        {.title = "著作权人", .detail = BuildSettings::kRightsHolder, .detailLeft = 0.39, .detailSize = 30},
    };
    const engine::TableSource source{
        .count = [count = rows.size()] { return count; },
        .fill = [rows](Node& cell, std::size_t index) { fillCell(cell, rows[index]); },
        .tapped = [rows](std::size_t index) { touchRow(rows[index]); },
    };

    addListPanel(*this, "setting_detail_bg.png", 0.89 * screen().height, static_cast<int>(rows.size()), source)
        ->reload();
}

void GameSetting::toCancelAccount() {
    add(CancelAccountLayer::create(), kCancelAccountZ);
}

}  // namespace cizora
