/*
 * Walks through the account, wallet, withdrawal and referral screens as three kinds of player: a
 * newcomer without records, a regular with believable data, and one whose texts and figures are as
 * long as they get. The last two share visitAccount and visitReferrals, which differ only by the
 * Data they are given. The functions before them build the server's replies as JSON from that
 * Data, and each reply is handed over after the tap that opens its screen. The prefix keeps the
 * pictures of the two walks apart.
 */
#include <array>

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "game/app/Doors.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

using cizora::UserDefaultUtil;

constexpr auto kBack = "public_back_btn.png";
constexpr auto kWithdraw = "cash_wallet_cash_btn.png";
constexpr std::array kNames{"山间清风", "小荷", "Amy", "爱读书的老王", "半盏茶"};

/// What the server makes of the player: believable, or as awkward as can be.
struct Data {
    std::string prefix;
    int coins;
    std::string padding;  ///< Follows every text.
    int amount;           ///< Takes the place of every figure, unless it is 0.

    int figure(int usual) const { return amount != 0 ? amount : usual; }
};

// Joins twelve rows, 0 to 11, into a JSON array. The first is added outside the loop, so that
// commas stand only between rows.
std::string rows(const std::function<std::string(int)>& row) {
    std::string list = row(0);
    for (int index = 1; index < 12; ++index) list += "," + row(index);
    return "[" + list + "]";
}

std::string date(int index) {
    // Row 0 is 2026-03-14 19:07 and row 11 is 2026-03-03 19:51. Later rows are older, as in a
    // history with the newest first. The result is a real date up to index 13.
    return fmt::format("2026-03-{:02} 19:{:02}", 14 - index, 7 + 4 * index);
}

std::string coinHistory(const Data& data) {
    constexpr std::array<std::pair<const char*, int>, 4> kEvents{
        {{"成语接龙过关奖励", 18}, {"红包提现", -3000}, {"填写邀请码奖励", 2000}, {"花费金币得到雨露", -300}}};
    const std::string list = rows([&](int index) {
        // The four events repeat, so row 5 is the withdrawal of 3000 again. Gains and costs both
        // appear unless figure replaces them.
        const auto& [name, coins] = kEvents[index % kEvents.size()];
        return fmt::format(R"({{"event_name": "{}", "goldcoin": {}, "created_at": "{}"}})", name + data.padding,
                           data.figure(coins), date(index) + data.padding);
    });
    return fmt::format(R"({{"totaytotalgold": {}, "goldcoinlist": {}}})", data.figure(1268), list);
}

std::string withdrawals(const Data& data) {
    const std::string list = rows([&](int index) {
        // The remainder is taken before the shift, so the prices run 5, 10, 20 and start over. The
        // first two rows are still under review and the others are paid.
        return fmt::format(R"({{"price_name": "{}元{}", "status_name": "{}{}", "created_at": "{}"}})", 5 << index % 3,
                           data.padding, index < 2 ? "审核中" : "已到帐", data.padding, date(index));
    });
    return R"({"cashlist": )" + list + "}";
}

/// Serves as the friends and as the coins earned through them.
std::string friends(const Data& data) {
    // Each row has the fields of both lists, with the same amount as active_goldcoin and as
    // goldcoin. Rows 2, 5, 8 and 11 are friends who are not active yet.
    const std::string list = rows([&](int index) {
        return fmt::format(R"({{"friend_userid": {0}, "friend_wx_nickname": "{1}", "active_status": {2},
                               "active_goldcoin": {3}, "goldcoin": {3}, "event_name": "好友进贡{5}",
                               "lastupd_time": "{4}", "created_at": "{4}"}})",
                           index, kNames[index % kNames.size()] + data.padding, index % 3 == 2 ? 0 : 1,
                           data.figure(5000 + 750 * index), date(index), data.padding);
    });
    return fmt::format(R"({{"friendlist": {0}, "friendgoldcoinlist": {0}}})", list);
}

std::string income(const Data& data) {
    return fmt::format(R"({{"totayActiveGoldCoin": {}, "totayContributionGoldCoin": {}, "totalActiveGoldCoin": {},
                           "totalContributionGoldCoin": {}, "friendCount": {}}})",
                       data.figure(5000), data.figure(750), data.figure(40000), data.figure(18350), data.figure(12));
}

void hearNotice(Tour& tour, const Data& data) {
    // The raw text is split so that the padding falls inside the notice, before its closing quote.
    tour.http.answer("getCashNotice",
                     R"({"cashlist": [{"notice_text": "恭喜 山间清风 成功提现20元)" + data.padding + R"("}]})");
    tour.wait(3.2s);
}

void openHub(Tour& tour) {
    cizora::doors::openAccountHub();
    tour.settle();
}

void visitAccount(Tour& tour, const Data& data) {
    tour.bindWeChat("小荷" + data.padding);
    UserDefaultUtil::setUserGoldCoin(data.coins);
    UserDefaultUtil::setUserInvitationCode("100286" + data.padding);
    openHub(tour);
    tour.snap(data.prefix + "hub");

    tour.tapPicture("cash_home_input_code.png");
    tour.snap(data.prefix + "invitation");
    tour.tapPicture("cash_invitation_bg.png");
    tour.type("100317" + data.padding);
    tour.snap(data.prefix + "invitation-typed");
    tour.tapPicture(kBack);

    tour.tapPicture("cash_home_lucky_bag.png");
    tour.http.answer("getGoldcoinRecord", coinHistory(data));
    tour.snap(data.prefix + "wallet");

    tour.tapPicture(kWithdraw);
    hearNotice(tour, data);
    tour.snap(data.prefix + "withdrawal");
    tour.tapText("提现记录");
    tour.http.answer("getCashRecord", withdrawals(data));
    tour.snap(data.prefix + "withdrawal-history");
}

void visitReferrals(Tour& tour, const Data& data) {
    // The pictures must be there before the list opens. Friends 0 to 5 get one, while the reply
    // names 0 to 11, so both kinds of row are seen.
    for (int id = 0; id < 6; ++id) {
        engine::writeFile(tour.folder() / cizora::HttpRequestUtil::netImageFile(id), Tour::headJpeg(id));
    }
    cizora::doors::openIncomeHub();
    tour.settle();
    tour.http.answer("getFriendIncome", income(data));
    tour.snap(data.prefix + "referral-greeting");
    tour.tapPicture("public_close2_btn.png");
    tour.wait(0.2s);
    tour.snap(data.prefix + "referral-income");

    tour.tapPicture("income/income_scancode_btn.png");
    hearNotice(tour, data);
    tour.snap(data.prefix + "referral-qr");
    tour.tapPicture(kBack);
    tour.wait(0.2s);

    tour.tapText("我的好友");
    // Taken before the reply arrives, to show the list while it is still empty.
    tour.snap(data.prefix + "referral-friends-empty");
    tour.http.answer("getFriendRecord", friends(data));
    tour.snap(data.prefix + "referral-friends");
    tour.tapText("收益明细");
    // The same reply serves again, as it also holds the friendgoldcoinlist.
    tour.http.answer("getFriendGoldCoinRecord", friends(data));
    tour.snap(data.prefix + "referral-credits");
}

void walkAsNewcomer(Tour& tour) {
    tour.boot(tour.cash);
    UserDefaultUtil::setUserInvitationCode("100286");
    openHub(tour);
    tour.snap("cash-new-hub");
    tour.tapPicture("cash_home_lucky_bag.png");
    // The reply has no list and no total at all, and the wallet still has to show something
    // sensible.
    tour.http.answer("getGoldcoinRecord", "{}");
    tour.snap("cash-new-wallet");
    tour.tapPicture(kWithdraw);
    tour.snap("cash-new-withdrawal");
    tour.tapText("提现记录");
    tour.http.answer("getCashRecord", "{}");
    tour.snap("cash-new-withdrawal-history");

    // Goes back from the history by way of the withdrawal screen to the wallet.
    tour.tapPicture(kBack);
    tour.tapPicture(kBack);
    // A withdrawal needs a bound WeChat account and enough coins, and the newcomer has had neither
    // until now.
    tour.bindWeChat();
    UserDefaultUtil::setUserGoldCoin(3500);
    // Both screens have this button: the first tap opens the withdrawal from the wallet, and the
    // second asks for the money.
    tour.tapPicture(kWithdraw);
    tour.tapPicture(kWithdraw);
    // The reply must come before the next tap, which confirms the popup that follows it. The
    // picture then shows the newcomer's offer as used.
    tour.http.answer("applyCash", R"({"code": "success"})");
    tour.tapPicture("popwin_ok_btn.png");
    tour.snap("cash-new-withdrawal-used");
}

void walkAsRegular(Tour& tour) {
    const Data data{.prefix = "cash-", .coins = 23480, .padding = "", .amount = 0};
    tour.boot(tour.cash);
    visitAccount(tour, data);
    visitReferrals(tour, data);
}

void walkWithAwkwardData(Tour& tour) {
    // The amount is the largest 32-bit int, and the balance is a negative number of ten digits, so
    // both the width and the sign are tried.
    Data data{.prefix = "cash-awkward-", .coins = -2'000'000'000, .padding = "", .amount = 2'147'483'647};
    // Makes 240 characters without a space to break at. They contain no quote or backslash, so
    // they fit into the JSON and the SQL as they are.
    for (int count = 0; count < 40; ++count) data.padding += "没完没了的话";
    tour.boot(tour.cash);
    // Changes the content after booting and before the screens read it. The insert copies up to
    // four tiers with ids raised by 6, so id 1 becomes 7, and gives them the long text as well.
    tour.editContent(fmt::format(R"(
        update friend_config set share_desc = '{0}', income_desc = '{0}', active_desc = '{0}', scancode_desc = '{0}';
        insert into cash_config select id + 6, price, '{0}', '{0}', goldcoin, is_new, id + 6, 1 from cash_config limit 4;
    )",
                                 data.padding));
    visitAccount(tour, data);
    visitReferrals(tour, data);
}

const Route kNewcomer{"cash-new", Route::Switches::CashOnly, walkAsNewcomer};
const Route kRegular{"cash", Route::Switches::CashOnly, walkAsRegular};
const Route kAwkward{"cash-awkward", Route::Switches::CashOnly, walkWithAwkwardData};

}  // namespace
}  // namespace tour
