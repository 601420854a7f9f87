#include "standin/api/Operations.h"

namespace standin {
namespace {

void requireBoundWeChat(const Call& call) {
    if (!call.ledger.number("select 1 from players where id = ? and wx_openid = ? and wx_openid <> ''",
                            {call.player, call.form.text("wx_openid")})) {
        throw Refusal("请先绑定微信");
    }
}

// The cost that the request names isn't signed, so it is taken from the configuration.
Record requestedTier(const Call& call) {
    Record tier =
        call.config.row("select * from cash_config where status = 1 and id = ? and price = ? and is_new = ?",
                        {call.form.integer("cash_config_id"), call.form.integer("price"), call.form.integer("is_new")});
    if (tier.empty()) throw Refusal("没有这个提现金额");
    return tier;
}

bool isUsedUp(const Call& call, const Record& tier) {
    return tier.at("is_new") == Value(1) &&
           call.ledger.number("select 1 from withdrawals where player = ? and price = ? and is_new = 1",
                              {call.player, tier.at("price")});
}

}  // namespace

Reply applyCash(const Call& call) {
    requireBoundWeChat(call);
    const Record tier = requestedTier(call);
    if (isUsedUp(call, tier)) throw Refusal("新人专享只可享受一次");
    const auto cost = std::get<std::int64_t>(tier.at("goldcoin"));
    const auto balance = call.ledger.number("select gold_coin_total from standings where id = ?", {call.player});
    if (balance < cost) throw Refusal("金币不足");

    constexpr auto kInsert = R"(
        insert into withdrawals (player, cash_config_id, price, price_name, price_descr, goldcoin, is_new, created_at)
        values (?, ?, ?, ?, ?, ?, ?, ?))";
    call.ledger.run(kInsert, {call.player, tier.at("id"), tier.at("price"), tier.at("price_name"),
                              tier.at("price_descr"), cost, tier.at("is_new"), call.minute()});
    call.book(call.player, -cost, "红包提现");
    rewardInviter(call, cost);
    return {};
}

Reply getCashRecord(const Call& call) {
    constexpr auto kHistory = R"(
        select player as userid, uuid, wx_openid, wx_nickname, cash_config_id, price, price_name, price_descr,
               goldcoin, withdrawals.is_new as is_new, created_at, '演示提现，不会到账' as status_name
        from withdrawals join players on players.id = player
        where player = ? order by withdrawals.id desc limit ?)";
    return {.lists = {{"cashlist", call.ledger.rows(kHistory, {call.player, kListRows})}}};
}

Reply getCashNotice(const Call& call) {
    constexpr auto kLatest = R"(
        select wx_nickname || ' 演示提现' || price_name as notice_text
        from withdrawals join standings on standings.id = player order by withdrawals.id desc limit ?)";
    return {.lists = {{"cashlist", call.ledger.rows(kLatest, {kNotices})}}};
}

}  // namespace standin
