#pragma once

#include <string>

#include "engine/http/Http.h"
#include "game/app/Listening.h"
#include "game/app/Singleton.h"
#include "game/data/ConfigRecords.h"
#include "game/net/HttpRequestUtilDelegate.h"

namespace cizora {

/// The client of the game server and of WeChat's open platform. Every request returns at once and carries its
/// operation's name as its tag. A transfer that fails is dropped: there is no retry and no message.
class HttpRequestUtil : public Singleton<HttpRequestUtil>, public ListenerSlot<HttpRequestUtilDelegate> {
public:
    /// Fetches the remote configuration.
    void initData();
    /// Reports both levels and refreshes the stored account, telling no listener.
    void saveUserLevel();
    /// Sends the query of that name, such as "getCashRecord". An unknown name sends nothing.
    void requestData(const std::string& operation, engine::HttpLane lane = engine::HttpLane::Queued);
    /// 0 ranks by crossword level, 1 by picture level and 2 by coins.
    void getRanking(int ranktype);

    // Reports. None changes anything here: the caller has done that already.
    void saveGoldCoin(const GoldcoinEventInfo& event);
    void applyCash(const CashInfo& tier);
    void saveInvitation(const std::string& invitationCode);
    void saveFeedBack(const std::string& title, const std::string& context);
    void saveSignin(const std::string& date, int day);
    void saveLuckDraw(int luckType, int awardType, int awardValue);
    void saveUserAllPass(int mode, int highestLevel);

    // The binding of a WeChat account: the reply to each step sends the next.
    void getWeiXinAccessToken(const std::string& code);
    void getWeiXinUserInfo(const std::string& accessToken, const std::string& openid);
    void bindWxUser(const WxUserInfo& profile);
    void createWeiXinUserHeadImage(const std::string& url);
    ListenerSlot<WeiXinBindingDelegate>& weiXinBinding() { return weiXinBinding_; }

    /// Downloads a table row's picture into `netImageFile(imageId)`. Only http and https addresses are fetched.
    void loadNetImage(const std::string& url, int imageId, int index);
    /// The name of a downloaded picture in the writable folder.
    static std::string netImageFile(int imageId) { return std::to_string(imageId) + ".jpg"; }

    /// Stores what a reply carries and tells the listener. Any bytes are safe; an unknown tag is ignored.
    void jsonDataParse(const std::string& tag, const std::string& body);

private:
    ListenerSlot<WeiXinBindingDelegate> weiXinBinding_;
};

}  // namespace cizora
