#pragma once

#include <string>

#include "game/net/ReplyRecords.h"

namespace cizora {

/// Hears the server's replies. A reply goes to whoever listens when it arrives, which need not be who asked.
class HttpRequestUtilDelegate {
public:
    virtual ~HttpRequestUtilDelegate() = default;

    /// The reply to "saveUserInfo" has been stored.
    virtual void dataRequestCompleted(const std::string& /*tag*/) {}
    /// The outcome of "saveInvitation", "applyCash", "saveFeedBack" or "cancelAccount".
    virtual void dataRequestCompleted(const std::string& /*tag*/, const std::string& /*code*/,
                                      const std::string& /*errMsg*/) {}
    /// The picture asked for with this index is on disk.
    virtual void dataRequestCompletedForImageLoad(int /*index*/) {}

    // Called for every reply, even one that holds nothing.
    virtual void dataRequestCompletedForGoldcoinRecord(const GoldcoinEventList&) {}
    virtual void dataRequestCompletedForCashEventRecord(const CashEventList&) {}
    virtual void dataRequestCompletedForFriendIncome(const FriendIncome&) {}
    virtual void dataRequestCompletedForFriendList(const FriendList&) {}

    // Called only for a reply with rows. The notices may still be empty, when no row had a text.
    virtual void dataRequestCompletedForNoticeRecord(const NoticeList&) {}
    virtual void dataRequestCompletedForLuckDrawRecord(const LuckdrawEventList&) {}
    virtual void dataRequestCompletedForRankingRecord(const RankingList&) {}
    virtual void dataRequestCompletedForFriendGoldcoinEventList(const FriendGoldcoinEventList&) {}
};

/// Hears how the chain of requests that binds a WeChat account ends.
class WeiXinBindingDelegate {
public:
    virtual ~WeiXinBindingDelegate() = default;

    virtual void managerDidRecvUserInfoResponse(bool bound) = 0;
    /// The player's head picture is on disk.
    virtual void managerDidRecvUserImageResponse() = 0;
};

}  // namespace cizora
