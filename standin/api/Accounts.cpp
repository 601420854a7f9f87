/*
 * Reads and changes the caller's own account: levels, WeChat binding, cancellation and ranking,
 * plus the configuration tables that the game loads. Each function takes its input from the signed
 * form and works on the row of `call.player`, which exists by the time it runs. Since `GameApi`
 * wraps each in one transaction, a `Refusal` thrown halfway leaves the ledger as it was.
 */
#include <array>

#include <fmt/core.h>

#include "standin/api/Operations.h"
#include "standin/wechat/Avatar.h"

namespace standin {
namespace {

constexpr int kCrosswordMode = 1;
constexpr int kPictureMode = 2;

/// By "ranktype".
constexpr std::array kRankedColumns{"jl_levelid", "cai_levelid", "gold_coin_total"};

// The reply's key, then the table in the content database that fills it. The keys are the game's
// spelling and have to stay as they are.
constexpr auto kConfigTables = std::to_array<std::pair<const char*, std::string_view>>({
    {"appconfiglist", "app_config"},
    {"cashcofiglist", "cash_config"},
    {"gradeconfiglist", "grade_config"},
    {"honorconfiglist", "honor_config"},
    {"tasksconfiglist", "tasks_config"},
    {"friendconfiglist", "friend_config"},
});

}  // namespace

Reply saveUserInfo(const Call& call) {
    // Level reports overtake one another, so a level only ever rises here.
    call.ledger.run("update players set jl_level = max(jl_level, ?), cai_level = max(cai_level, ?) where id = ?",
                    {call.form.integer("jl_levelid"), call.form.integer("cai_levelid"), call.player});
    // Read after the update, so the reply carries the raised levels: with 12 stored and 9
    // reported, it says 12. The two avatar and nickname columns name their table because
    // `standings` has columns of the same names.
    const Record account = call.ledger.row(R"(
        select id as userid, is_new as isnew, invitation_code, gold_coin_total as goldcoin, ? as systime,
               jl_level as jllevleid, jl_passed > 0 as jl_is_allpass, jl_passed as jl_levelid_max,
               cai_level as cailevleid, cai_passed > 0 as cai_is_allpass, cai_passed as cai_levelid_max,
               wx_openid as wxopenid, wx_unionid as wxunionid,
               players.wx_avatarurl as wxavatarurl, players.wx_nickname as wxnickname
        from players join standings using (id) where id = ?)",
                                           {call.now, call.player});
    // Cleared only after the account was read, so this reply still shows the flag as it stood and
    // later ones show 0.
    call.ledger.run("update players set is_new = 0 where id = ?", {call.player});
    return {.objects = {{"userinfo", account}}};
}

// Without the reset, the next reply would lift the player back to the last level.
Reply saveUserAllPass(const Call& call) {
    const int mode = call.form.integer("allpass_type");
    if (mode != kCrosswordMode && mode != kPictureMode) throw Refusal("未知的玩法");
    // A column name can't be bound as a value, so it is formatted in; only the two literals can
    // get there. Mode 1 gives "set jl_level = 1, jl_passed = ?". The check above keeps an unknown
    // mode from falling into the "cai" branch.
    call.ledger.run(fmt::format("update players set {0}_level = 1, {0}_passed = ? where id = ?",
                                mode == kCrosswordMode ? "jl" : "cai"),
                    {call.form.integer("allpass_levelid"), call.player});
    return {};
}

Reply baseData(const Call& call) {
    Reply reply;
    for (const auto& [key, table] : kConfigTables) {
        reply.lists[key] = call.config.rows(fmt::format("select * from {} order by rowid", table));
    }
    reply.lists["cashpricelist"] =
        call.ledger.rows("select price from withdrawals where player = ? and is_new = 1", {call.player});
    return reply;
}

Reply bindWxUser(const Call& call) {
    const std::string openid = call.form.text("wx_openid");
    if (openid.empty()) throw Refusal("缺少微信帐号");
    // The caller's own row is left out, so a player may bind the same WeChat account again, for
    // instance with a new nickname.
    if (call.ledger.number("select 1 from players where wx_openid = ? and id <> ?", {openid, call.player})) {
        throw Refusal("该微信已绑定其他帐号");
    }
    // Other players download the avatar, so its address is always one of ours.
    call.ledger.run(R"(
        update players set wx_openid = ?, wx_unionid = ?, wx_nickname = ?, wx_gender = ?, wx_avatarurl = ?
        where id = ?)",
                    {openid, call.form.text("wx_unionid"), call.form.text("wx_nickname"), call.form.text("wx_gender"),
                     call.origin + kAvatarPath + openid, call.player});
    return {};
}

// The device is not barred: its next request finds no player, and `GameApi::playerOn` makes a
// fresh one.
Reply cancelAccount(const Call& call) {
    call.ledger.run("delete from players where id = ?", {call.player});
    return {};
}

Reply getRanking(const Call& call) {
    // A negative number becomes a huge unsigned one, so the single comparison below refuses -1 as
    // well as 3.
    const auto type = static_cast<std::size_t>(call.form.integer("ranktype"));
    if (type >= kRankedColumns.size()) throw Refusal("未知的排行榜");
    // Ties go to the lower id, so every place is held once: of players 3 and 8 with 500 coins
    // each, 3 stands directly ahead of 8. Places are numbered inside the subquery, before the
    // outer `where`, so the caller's own place is right even when it lies beyond the rows listed.
    const auto ranked = fmt::format("(select *, row_number() over (order by {} desc, id) as place from standings)",
                                    kRankedColumns[type]);
    const auto own =
        "select place as usertop, jl_levelid as jllevelid, cai_levelid as cailevelid, "
        "gold_coin_total as goldcointotal from " +
        ranked + " where id = ?";
    const auto top = call.ledger.rows("select * from " + ranked + " order by place limit ?", {kListRows});
    return {.fields = call.ledger.row(own, {call.player}), .lists = {{"rankinglist", top}}};
}

}  // namespace standin
