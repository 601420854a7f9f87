/*
 * Declares the parsers that take a finished transfer's reply, all with one signature so that they
 * can be chosen by tag. Each finds in its `Reply` the body to read and the client whose listeners
 * it may tell.
 */
#pragma once

#include <string>

#include "game/net/HttpRequestUtil.h"

// The parsers between which `HttpRequestUtil::jsonDataParse` chooses.
namespace cizora {

// Holds references only, so it is valid just as long as the tag and body it was made from. Copy
// whatever must outlast the call.
struct Reply {
    HttpRequestUtil& client;
    const std::string& tag;
    const std::string& body;
};

// AccountReplies.cpp
void userInfoDataParse(const Reply& reply);
void announcedUserInfoDataParse(const Reply& reply);
void baseDataParse(const Reply& reply);
void goldCoinOutcomeParse(const Reply& reply);
void outcomeParse(const Reply& reply);

// ListReplies.cpp
void goldcoinRecordDataParse(const Reply& reply);
void cashRecordDataParse(const Reply& reply);
void cashNoticeRecordDataParse(const Reply& reply);
void luckdrawNoticeRecordDataParse(const Reply& reply);
void luckDrawRecordDataParse(const Reply& reply);
void rankingRecordDataParse(const Reply& reply);
void friendIncomeDataParse(const Reply& reply);
void friendRecordDataParse(const Reply& reply);
void friendGoldCoinRecordDataParse(const Reply& reply);

// WeiXinReplies.cpp
void wxAccessTokenDataParse(const Reply& reply);
void wxUserInfoDataParse(const Reply& reply);
void wxUserBindDataParse(const Reply& reply);

// PictureReplies.cpp
void headImageParse(const Reply& reply);
// Reads its numbers from the tag: in `x#12#3`, 12 is the picture's id and 3 the index to announce.
void netImageParse(const Reply& reply);

}  // namespace cizora
