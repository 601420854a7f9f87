/*
 * Turns the bodies of list replies into records and hands them to the client's current listener,
 * storing nothing. Each parser reads through `Json`, so a malformed body ends up as empty lists
 * and zeros instead of an error. Histories, friends and friend income are delivered even then;
 * notices, lucky draw wins, rankings and friend credits need at least one row.
 */
#include "game/net/Json.h"
#include "game/net/Replies.h"
#include "game/net/ReplyLayouts.h"

namespace cizora {
namespace {

using Listener = HttpRequestUtilDelegate;

// With no listener registered the result is dropped. `Result` can be deduced from the member
// pointer alone, which lets a caller pass a braced list.
template <class Result>
void deliver(const Reply& reply, void (Listener::*operation)(const Result&), const Result& result) {
    if (auto* listener = reply.client.getDelegate()) (listener->*operation)(result);
}

void noticeParse(const Reply& reply, const char* key) {
    // The elements share ownership of the parsed document, so they outlive the temporary that
    // `parse` returns.
    const auto rows = Json::parse(reply.body)[key].elements();
    NoticeList notices;
    for (const Json& row : rows) {
        if (const auto text = row["notice_text"].text()) notices.noticelist.push_back(*text);
    }
    // Tests the rows, not the texts: a single row whose `notice_text` is a number still delivers
    // an empty list.
    if (!rows.empty()) deliver(reply, &Listener::dataRequestCompletedForNoticeRecord, notices);
}

}  // namespace

void goldcoinRecordDataParse(const Reply& reply) {
    const Json json = Json::parse(reply.body);
    auto history = json.record<GoldcoinEventList>();
    // The layout names only the total, so the rows need this second read.
    history.goldcoinlist = json["goldcoinlist"].records<GoldcoinEventInfo>();
    deliver(reply, &Listener::dataRequestCompletedForGoldcoinRecord, history);
}

void cashRecordDataParse(const Reply& reply) {
    const CashEventList history{Json::parse(reply.body)["cashlist"].records<CashEventInfo>()};
    deliver(reply, &Listener::dataRequestCompletedForCashEventRecord, history);
}

void cashNoticeRecordDataParse(const Reply& reply) {
    noticeParse(reply, "cashlist");
}

void luckdrawNoticeRecordDataParse(const Reply& reply) {
    noticeParse(reply, "luckdrawlist");
}

void luckDrawRecordDataParse(const Reply& reply) {
    const LuckdrawEventList wins{Json::parse(reply.body)["luckdrawlist"].records<LuckdrawEventInfo>()};
    if (!wins.luckdrawlist.empty()) deliver(reply, &Listener::dataRequestCompletedForLuckDrawRecord, wins);
}

void rankingRecordDataParse(const Reply& reply) {
    const Json json = Json::parse(reply.body);
    auto ranking = json.record<RankingList>();
    ranking.rankinglist = json["rankinglist"].records<RankingInfo>();
    if (!ranking.rankinglist.empty()) deliver(reply, &Listener::dataRequestCompletedForRankingRecord, ranking);
}

void friendIncomeDataParse(const Reply& reply) {
    deliver(reply, &Listener::dataRequestCompletedForFriendIncome, Json::parse(reply.body).record<FriendIncome>());
}

void friendRecordDataParse(const Reply& reply) {
    const FriendList friends{Json::parse(reply.body)["friendlist"].records<FriendInfo>()};
    deliver(reply, &Listener::dataRequestCompletedForFriendList, friends);
}

void friendGoldCoinRecordDataParse(const Reply& reply) {
    const auto credits = Json::parse(reply.body)["friendgoldcoinlist"].records<FriendGoldcoinEventInfo>();
    // The braces wrap the rows in the list type that the listener's method takes.
    if (!credits.empty()) deliver(reply, &Listener::dataRequestCompletedForFriendGoldcoinEventList, {credits});
}

}  // namespace cizora
