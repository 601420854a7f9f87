/*
 * Links players through invitation codes and pays inviters for what their friends do.
 * `saveInvitation` stores the link, and `rewardInviter` later follows it from a withdrawing friend
 * to the inviter and books the coins as activation or contribution. The remaining functions only
 * read those bookings back, as sums, by friend or one by one. The `income` and `friend` columns
 * that `Call::book` fills are what ties them together.
 */
#include "standin/api/Operations.h"

namespace standin {
namespace {

// The game adds the same amount by itself when it hears "success".
constexpr int kCoinsForEnteringACode = 2000;

constexpr int kActivation = static_cast<int>(Income::Activation);
constexpr int kContribution = static_cast<int>(Income::Contribution);

/// 0 for a player whom nobody invited.
std::int64_t inviterOf(const Call& call, std::int64_t player) {
    return call.ledger.number("select inviter from invitations where friend = ?", {player});
}

std::int64_t earned(const Call& call, int income, const std::string& since = {}) {
    // Without `since`, every stored time is greater than the empty text, so the sum covers the
    // whole history. With today's date it covers today alone.
    return call.ledger.number("select sum(goldcoin) from coins where player = ? and income = ? and created_at > ?",
                              {call.player, income, since});
}

}  // namespace

Reply saveInvitation(const Call& call) {
    // A code can be entered once; this also keeps the reward below from being booked twice.
    if (inviterOf(call, call.player) != 0) throw Refusal("您已经填写过邀请码");
    // `trim` forgives spaces typed around the code. An unknown code selects no row and yields 0.
    const auto inviter = call.ledger.number("select id from players where invitation_code = trim(?)",
                                            {call.form.text("invitation_code")});
    if (inviter == 0) throw Refusal("邀请码不存在");
    if (inviter == call.player) throw Refusal("不能填写自己的邀请码");
    // If 7 invited 3, then 7 can't enter the code of 3 afterwards, or each would earn from the
    // other's withdrawals.
    if (inviterOf(call, inviter) == call.player) throw Refusal("不能互相邀请");

    call.ledger.run("insert into invitations (friend, inviter, created_at, lastupd_time) values (?1, ?2, ?3, ?3)",
                    {call.player, inviter, call.minute()});
    // Booked without an income kind, so it appears in the caller's coin history but not among the
    // earnings from friends.
    call.book(call.player, kCoinsForEnteringACode, "填写邀请码奖励");
    return {};
}

// A friend's first withdrawal makes them active, and every withdrawal brings a share.
void rewardInviter(const Call& call, std::int64_t withdrawnCoins) {
    const auto inviter = inviterOf(call, call.player);
    if (inviter == 0) return;
    // Must be asked before the update at the end, which fills `active_time`; asked after it, the
    // bonus would never be paid.
    if (call.ledger.number("select active_time is null from invitations where friend = ?", {call.player})) {
        const auto bonus = call.config.number("select active_goldcoin from friend_config where status = 1 limit 1");
        call.book(inviter, bonus, "邀请奖励", Income::Activation);
    }
    const auto percent = call.config.number("select contribution_percent from friend_config where status = 1 limit 1");
    // Multiplied before dividing, since 5 / 100 would be 0 in whole numbers. Fractions are
    // dropped: 1050 coins at 5 percent give 5250 / 100 = 52.
    call.book(inviter, withdrawnCoins * percent / 100, "好友进贡", Income::Contribution);
    // `coalesce` keeps the time of the first withdrawal, while `lastupd_time` moves with each one
    // and brings the friend to the top of the inviter's list.
    call.ledger.run(
        "update invitations set active_time = coalesce(active_time, ?1), lastupd_time = ?1 where friend = ?2",
        {call.minute(), call.player});
}

// The totals include today's coins, so the game must not add the two.
Reply getFriendIncome(const Call& call) {
    return {
        .fields = {
            {"totayActiveGoldCoin", earned(call, kActivation, call.today())},
            {"totayContributionGoldCoin", earned(call, kContribution, call.today())},
            {"totalActiveGoldCoin", earned(call, kActivation)},
            {"totalContributionGoldCoin", earned(call, kContribution)},
            {"friendCount", call.ledger.number("select count(*) from invitations where inviter = ?", {call.player})},
        }};
}

Reply getFriendRecord(const Call& call) {
    // The caller is the inviter here. The two subqueries add up what each friend brought in, by
    // kind, and `coalesce` turns the null sum of a friend without bookings into 0. Parameters are
    // numbered because ?1 is used four times.
    constexpr auto kFriends = R"(
        select inviter as userid, friend as friend_userid,
               wx_nickname as friend_wx_nickname, wx_avatarurl as friend_wx_avatarurl,
               active_time is not null as active_status, active_time, created_at, lastupd_time,
               (select coalesce(sum(goldcoin), 0) from coins
                where player = ?1 and friend = standings.id and income = ?2) as active_goldcoin,
               (select coalesce(sum(goldcoin), 0) from coins
                where player = ?1 and friend = standings.id and income = ?3) as contribution_goldcoin
        from invitations join standings on standings.id = friend
        where inviter = ?1 and (active_time is null or not ?4)
        order by lastupd_time desc, friend desc limit ?5)";
    // With 0, `not ?4` is true and every friend is listed. With 1, only friends whose
    // `active_time` is null remain, those who have yet to make a withdrawal.
    const int onlyWaiting = call.form.integer("notactive");
    const auto friends = call.ledger.rows(kFriends, {call.player, kActivation, kContribution, onlyWaiting, kListRows});
    return {.lists = {{"friendlist", friends}}};
}

// What was earned through a friend stays when the friend's account is cancelled.
Reply getFriendGoldCoinRecord(const Call& call) {
    // The left join keeps a credit whose friend is no longer in `standings`; it gets the
    // substitute name and a null avatar. `income <> 0` leaves out bookings of `Income::None`, such
    // as the reward for entering a code.
    constexpr auto kCredits = R"(
        select player as userid, friend as friend_userid, goldcoin, income as event_id, event_name, created_at,
               coalesce(wx_nickname, '已注销') as friend_wx_nickname, wx_avatarurl as friend_wx_avatarurl
        from coins left join standings on standings.id = friend
        where player = ? and income <> 0 order by coins.id desc limit ?)";
    return {.lists = {{"friendgoldcoinlist", call.ledger.rows(kCredits, {call.player, kListRows})}}};
}

}  // namespace standin
