#pragma once

#include "standin/api/Call.h"

// What the game can ask for. A query's column names are the keys of its reply, in the game's own spelling.
namespace standin {

// Accounts.cpp
Reply saveUserInfo(const Call& call);
Reply saveUserAllPass(const Call& call);
Reply baseData(const Call& call);
Reply bindWxUser(const Call& call);
Reply cancelAccount(const Call& call);
Reply getRanking(const Call& call);

// Activities.cpp
Reply saveGoldCoin(const Call& call);
Reply getGoldcoinRecord(const Call& call);
Reply saveSignin(const Call& call);
Reply saveLuckDraw(const Call& call);
Reply getLuckDrawRecord(const Call& call);
Reply getLuckDrawNotice(const Call& call);
Reply saveFeedBack(const Call& call);

// Withdrawals.cpp
Reply applyCash(const Call& call);
Reply getCashRecord(const Call& call);
Reply getCashNotice(const Call& call);

// Referrals.cpp
Reply saveInvitation(const Call& call);
Reply getFriendIncome(const Call& call);
Reply getFriendRecord(const Call& call);
Reply getFriendGoldCoinRecord(const Call& call);
/// Gives whoever invited the caller what a withdrawal of that many coins earns them.
void rewardInviter(const Call& call, std::int64_t withdrawnCoins);

/// Lists are cut to this many rows, and tickers to that many texts.
inline constexpr int kListRows = 200;
inline constexpr int kNotices = 10;

}  // namespace standin
