/*
 * Records what the player did in the game, namely coin changes, sign-ins, lucky draws and
 * feedback, and lists the records again. Entries that carry a time take it from the call, not from
 * the form. For a report that had to wait, that is the time when it first arrived.
 */
#include "standin/api/Operations.h"

namespace standin {

// The game has moved the coins already, so nothing is refused here, not even for a clock that is far off.
Reply saveGoldCoin(const Call& call) {
    const Form& form = call.form;
    constexpr auto kInsert = R"(
        insert into coins (player, goldcoin, levelid, leveltype, event_id, event_name, created_at)
        values (?, ?, ?, ?, ?, ?, ?))";
    // The amount may be negative, as the queries below allow for; it is stored as it was reported.
    call.ledger.run(kInsert, {call.player, form.integer("goldcoin"), form.integer("levelid"), form.integer("leveltype"),
                              form.integer("event_id"), form.text("event_name"), call.minute()});
    return {};
}

Reply getGoldcoinRecord(const Call& call) {
    // Times are compared as text. "2026-03-14 00:00" is greater than "2026-03-14", being longer,
    // while "2026-03-13 23:59" is smaller, so the whole of today counts and nothing earlier.
    // Losses are left out: +300 and -100 make 300.
    constexpr auto kGainedToday =
        "select sum(goldcoin) from coins where player = ? and goldcoin > 0 and created_at > ?";
    // Sorted by id, since times hold only minutes and several entries can share one.
    constexpr auto kHistory = R"(
        select goldcoin, levelid, leveltype, event_id, event_name, created_at
        from coins where player = ? order by id desc limit ?)";
    return {.fields = {{"totaytotalgold", call.ledger.number(kGainedToday, {call.player, call.today()})}},
            .lists = {{"goldcoinlist", call.ledger.rows(kHistory, {call.player, kListRows})}}};
}

Reply saveSignin(const Call& call) {
    // A repeated report overwrites the row whose unique key it shares, where a plain insert would
    // fail.
    call.ledger.run("insert or replace into signins (player, date, day) values (?, ?, ?)",
                    {call.player, call.form.text("last_signin_timer"), call.form.integer("signin_value")});
    return {};
}

// A prize of coins is booked by a coin report of its own.
Reply saveLuckDraw(const Call& call) {
    const Form& form = call.form;
    call.ledger.run("insert into draws (player, luck_type, award_type, award_value, created_at) values (?, ?, ?, ?, ?)",
                    {call.player, form.integer("luck_type"), form.integer("award_type"), form.integer("award_value"),
                     call.minute()});
    return {};
}

Reply getLuckDrawRecord(const Call& call) {
    // Any type other than 0, 1 and 2 gets the last name.
    constexpr auto kPrizes = R"(
        select luck_type, award_type, award_value, created_at,
               case luck_type when 0 then '金币抽奖' when 1 then '免费抽奖' when 2 then '视频抽奖' else '福气大奖' end
               as luck_type_name
        from draws where player = ? order by id desc limit ?)";
    return {.lists = {{"luckdrawlist", call.ledger.rows(kPrizes, {call.player, kListRows})}}};
}

Reply getLuckDrawNotice(const Call& call) {
    // Draws of all players, newest first. An award of type 0 and value 50 reads as the nickname, "
    // 抽中", "50" and "金币". The join drops draws whose player has no row in `standings`.
    constexpr auto kLatest = R"(
        select wx_nickname || ' 抽中' || award_value || iif(award_type = 0, '金币', '雨露') as notice_text
        from draws join standings on standings.id = player order by draws.id desc limit ?)";
    return {.lists = {{"luckdrawlist", call.ledger.rows(kLatest, {kNotices})}}};
}

// Not one of `kReports`, so feedback that can't be written is answered with a failure and not kept
// for a later try.
Reply saveFeedBack(const Call& call) {
    call.ledger.run("insert into feedback (player, title, context, created_at) values (?, ?, ?, ?)",
                    {call.player, call.form.text("title"), call.form.text("context"), call.minute()});
    return {};
}

}  // namespace standin
