#pragma once

#include <string>
#include <vector>

// What the servers' replies carry. Fields bear the names of their JSON keys, and texts are only ever shown.
namespace cizora {

/// A reply that only says how a request went.
struct Envelope {
    std::string code;
    std::string errMsg;

    bool isRefusal() const { return code == "fail"; }
};

/// One gain or spend of coins, as it is reported and as the history lists it.
struct GoldcoinEventInfo {
    int goldcoin = 0;   ///< Negative for a spend.
    int levelid = 0;    ///< 0 when it belongs to no level.
    int leveltype = 0;  ///< 1 for the crossword mode, 2 for the picture mode, else 0.
    int event_id = 0;
    std::string event_name;
    std::string created_at;  ///< Only in the history.
};

struct GoldcoinEventList {
    int totaytotalgold = 0;  ///< Gained today.
    std::vector<GoldcoinEventInfo> goldcoinlist;
};

/// One withdrawal that the player asked for.
struct CashEventInfo {
    int userid = 0;
    std::string uuid;
    std::string wx_openid;
    std::string wx_nickname;
    int app = 0;
    int cash_config_id = 0;
    int price = 0;  ///< In fen.
    std::string price_name;
    std::string price_descr;
    int goldcoin = 0;
    int is_new = 0;
    std::string created_at;
    int status = 0;
    std::string status_name;
    std::string audit_time;
};

struct CashEventList {
    std::vector<CashEventInfo> cashlist;
};

/// The texts of a ticker.
struct NoticeList {
    std::vector<std::string> noticelist;
};

/// One prize of the lucky draw.
struct LuckdrawEventInfo {
    int luck_type = 0;
    std::string luck_type_name;
    int award_type = 0;  ///< 0 for coins, 1 for rain.
    int award_value = 0;
    std::string created_at;
};

struct LuckdrawEventList {
    std::vector<LuckdrawEventInfo> luckdrawlist;
};

/// One row of a ranking.
struct RankingInfo {
    int id = 0;  ///< The player's user id, which also names the downloaded head picture.
    std::string wx_avatarurl;
    std::string wx_nickname;
    std::string wx_gender;
    int jl_levelid = 0;
    int cai_levelid = 0;
    int gold_coin_total = 0;
};

/// A ranking from first place down, and the asking player's own standing.
struct RankingList {
    int usertop = 0;  ///< 0 when not ranked.
    int jllevelid = 0;
    int cailevelid = 0;
    int goldcointotal = 0;
    std::vector<RankingInfo> rankinglist;
};

/// The coins earned through friends, today ("totay") and in all.
struct FriendIncome {
    int totayActiveGoldCoin = 0;
    int totayContributionGoldCoin = 0;
    int totalActiveGoldCoin = 0;
    int totalContributionGoldCoin = 0;
    int friendCount = 0;
};

/// One invited friend. The "user" is the player who invited.
struct FriendInfo {
    int userid = 0;
    int user_app = 0;
    std::string user_app_version;
    std::string user_invitation_code;
    int friend_userid = 0;  ///< Also names the downloaded head picture.
    int friend_app = 0;
    std::string friend_app_version;
    std::string friend_invitation_code;
    std::string friend_ip;
    std::string friend_wx_avatarurl;
    std::string friend_wx_nickname;
    std::string friend_mobile_type;
    int active_status = 0;  ///< 1 once the friend is active.
    int active_goldcoin = 0;
    int contribution_goldcoin = 0;
    std::string active_time;
    std::string created_at;
    std::string lastupd_time;
    int status = 0;
};

struct FriendList {
    std::vector<FriendInfo> friendlist;
};

/// One credit earned through a friend.
struct FriendGoldcoinEventInfo {
    int userid = 0;
    int user_app = 0;
    int friend_userid = 0;
    int friend_app = 0;
    std::string friend_wx_avatarurl;
    std::string friend_wx_nickname;
    int goldcoin = 0;
    int event_id = 0;
    std::string event_name;
    std::string created_at;
    int status = 0;
};

struct FriendGoldcoinEventList {
    std::vector<FriendGoldcoinEventInfo> friendgoldcoinlist;
};

/// A WeChat profile.
struct WxUserInfo {
    std::string openid;
    std::string nickname;
    int sex = 0;
    std::string language;
    std::string city;
    std::string province;
    std::string country;
    std::string headimgurl;
    std::string unionid;
};

}  // namespace cizora
