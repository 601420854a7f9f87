/*
 * Stands in for a game screen on both callback interfaces and writes down what the client reports.
 * Each callback appends one entry to heard, so tests can compare the order and the number of
 * calls, and the callbacks that bring a list or sums also store them through keep().
 */
#pragma once

#include <fmt/core.h>

#include "game/net/HttpRequestUtilDelegate.h"

namespace cizora {

/// Keeps the last record of each kind, and the name of everything it hears.
struct ListeningScreen : HttpRequestUtilDelegate, WeiXinBindingDelegate {
    void dataRequestCompleted(const std::string& tag) override { heard.push_back(tag); }
    // A reply without code or message still leaves both bars, as in "applyCash||".
    void dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) override {
        heard.push_back(tag + "|" + code + "|" + errMsg);
    }
    void dataRequestCompletedForImageLoad(int index) override { heard.push_back(fmt::format("picture {}", index)); }
    void dataRequestCompletedForGoldcoinRecord(const GoldcoinEventList& list) override { keep("coins", coins, list); }
    void dataRequestCompletedForCashEventRecord(const CashEventList& list) override { keep("cash", cash, list); }
    void dataRequestCompletedForFriendIncome(const FriendIncome& sums) override { keep("income", income, sums); }
    // Replies to getFriendRecord and getFriendRecordNotActive both end here, so heard shows
    // "friends" for either.
    void dataRequestCompletedForFriendList(const FriendList& list) override { keep("friends", friends, list); }
    void dataRequestCompletedForNoticeRecord(const NoticeList& list) override { keep("notices", notices, list); }
    void dataRequestCompletedForLuckDrawRecord(const LuckdrawEventList& list) override { keep("wins", wins, list); }
    void dataRequestCompletedForRankingRecord(const RankingList& list) override { keep("ranking", ranking, list); }
    void dataRequestCompletedForFriendGoldcoinEventList(const FriendGoldcoinEventList& list) override {
        keep("credits", credits, list);
    }
    void managerDidRecvUserInfoResponse(bool bound) override { heard.emplace_back(bound ? "bound" : "not bound"); }
    void managerDidRecvUserImageResponse() override { heard.emplace_back("head picture"); }

    // Stores a copy, which stays readable after the reply has been handled and after heard has
    // been emptied. A later record replaces the whole earlier one; nothing is merged.
    template <class Record>
    void keep(const char* name, Record& kept, const Record& record) {
        heard.emplace_back(name);
        kept = record;
    }

    std::vector<std::string> heard;
    GoldcoinEventList coins;
    CashEventList cash;
    FriendIncome income;
    FriendList friends;
    NoticeList notices;
    LuckdrawEventList wins;
    RankingList ranking;
    FriendGoldcoinEventList credits;
};

}  // namespace cizora
