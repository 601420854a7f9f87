/*
 * Tells `Json::record` which members of each reply record to fill, and from which keys. Each entry
 * ties a key to an integer or a text member, and a value that is missing or of the other type
 * leaves 0 or an empty text. A member that isn't listed keeps its default, so a new field needs an
 * entry here as well as in its record.
 */
#pragma once

#include "game/data/Field.h"
#include "game/net/ReplyRecords.h"

// The numbers and texts of each reply record. A list's rows are read by its parser.
namespace cizora {

// clang-format off
template <>
struct Layout<Envelope> : LayoutOf<Envelope> {
    // Both are texts: a numeric `code` reads as empty, and `isRefusal` is then false.
    static constexpr std::array fields{FIELD(code), FIELD(errMsg)};
};

template <>
struct Layout<GoldcoinEventInfo> : LayoutOf<GoldcoinEventInfo> {
    // A `goldcoin` sent as `"12"` or `1.5` reads as 0, because only integers are taken.
    static constexpr std::array fields{
        FIELD(goldcoin), FIELD(levelid), FIELD(leveltype), FIELD(event_id), FIELD(event_name), FIELD(created_at),
    };
};

template <>
struct Layout<GoldcoinEventList> : LayoutOf<GoldcoinEventList> {
    // The rows are left out because an entry can describe only a number or a text.
    static constexpr std::array fields{FIELD(totaytotalgold)};
};

template <>
struct Layout<CashEventInfo> : LayoutOf<CashEventInfo> {
    static constexpr std::array fields{
        FIELD(userid), FIELD(uuid), FIELD(wx_openid), FIELD(wx_nickname), FIELD(app), FIELD(cash_config_id),
        FIELD(price), FIELD(price_name), FIELD(price_descr), FIELD(goldcoin), FIELD(is_new), FIELD(created_at),
        FIELD(status), FIELD(status_name), FIELD(audit_time),
    };
};

template <>
struct Layout<LuckdrawEventInfo> : LayoutOf<LuckdrawEventInfo> {
    // A missing `award_type` can't be told from coins, which are 0 too.
    static constexpr std::array fields{
        FIELD(luck_type), FIELD(luck_type_name), FIELD(award_type), FIELD(award_value), FIELD(created_at),
    };
};

template <>
struct Layout<RankingInfo> : LayoutOf<RankingInfo> {
    // `wx_gender` is a text here, whereas `sex` in `WxUserInfo` is a number.
    static constexpr std::array fields{
        FIELD(id), FIELD(wx_avatarurl), FIELD(wx_nickname), FIELD(wx_gender), FIELD(jl_levelid), FIELD(cai_levelid),
        FIELD(gold_coin_total),
    };
};

template <>
struct Layout<RankingList> : LayoutOf<RankingList> {
    // These keys sit beside `rankinglist` in the reply and are spelled without the underscores of
    // a row's `jl_levelid` and `cai_levelid`.
    static constexpr std::array fields{FIELD(usertop), FIELD(jllevelid), FIELD(cailevelid), FIELD(goldcointotal)};
};

template <>
struct Layout<FriendIncome> : LayoutOf<FriendIncome> {
    // The spelling `totay` is part of the key; correcting it here alone would no longer match the
    // record's members.
    static constexpr std::array fields{
        FIELD(totayActiveGoldCoin), FIELD(totayContributionGoldCoin), FIELD(totalActiveGoldCoin),
        FIELD(totalContributionGoldCoin), FIELD(friendCount),
    };
};

template <>
struct Layout<FriendInfo> : LayoutOf<FriendInfo> {
    // Rows aren't checked for completeness: an object without `friend_userid` still becomes a
    // friend, with id 0.
    static constexpr std::array fields{
        FIELD(userid), FIELD(user_app), FIELD(user_app_version), FIELD(user_invitation_code), FIELD(friend_userid),
        FIELD(friend_app), FIELD(friend_app_version), FIELD(friend_invitation_code), FIELD(friend_ip),
        FIELD(friend_wx_avatarurl), FIELD(friend_wx_nickname), FIELD(friend_mobile_type), FIELD(active_status),
        FIELD(active_goldcoin), FIELD(contribution_goldcoin), FIELD(active_time), FIELD(created_at),
        FIELD(lastupd_time), FIELD(status),
    };
};

template <>
struct Layout<FriendGoldcoinEventInfo> : LayoutOf<FriendGoldcoinEventInfo> {
    static constexpr std::array fields{
        FIELD(userid), FIELD(user_app), FIELD(friend_userid), FIELD(friend_app), FIELD(friend_wx_avatarurl),
        FIELD(friend_wx_nickname), FIELD(goldcoin), FIELD(event_id), FIELD(event_name), FIELD(created_at),
        FIELD(status),
    };
};

template <>
struct Layout<WxUserInfo> : LayoutOf<WxUserInfo> {
    // The keys lack the `wx_` prefix that the parameters of `bindWxUser` carry, and `language` has
    // no counterpart there.
    static constexpr std::array fields{
        FIELD(openid), FIELD(nickname), FIELD(sex), FIELD(language), FIELD(city), FIELD(province), FIELD(country),
        FIELD(headimgurl), FIELD(unionid),
    };
};
// clang-format on

}  // namespace cizora
