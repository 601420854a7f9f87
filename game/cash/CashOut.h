/*
 * Declares the withdrawal page, which is at once an account page and the receiver of server
 * replies. The tiers, the selection and the boxes describe the same list and have to stay in step,
 * while sent_ lives apart from the selection from request to reply. init() must run before the
 * page is entered or a reply handled, because those paths use the widgets without checking them.
 */
#pragma once

#include <optional>

#include "game/cash/AccountPage.h"
#include "game/cash/TierBox.h"
#include "game/cash/WealthLine.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/NoticeTicker.h"

namespace cizora {

/// Turns coins into a request for WeChat cash, at one of the tiers that the server has set.
class CashOut final : public AccountPage, public Created<CashOut>, private HttpRequestUtilDelegate {
public:
    void init();

private:
    void onEnter() override;
    void onExit() override;

    void initParams();
    void menuCreate();
    void createBalance();
    void createAccount();
    void createLinks(const Node& title);
    void createCashItem();
    void createCashNotice();
    void createCashDescr();

    void createUserHeadImage() override;
    void createUserInfo() override;
    void updateValue() { balance_->updateValue(); }
    void updateItemStatus();

    void toItemSelected(std::size_t index);
    void toDoCash();
    void toBindWx();

    void send(const CashInfo& tier);
    void book(const CashInfo& tier);

    void dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) override;
    void dataRequestCompletedForNoticeRecord(const NoticeList& list) override { notice_->setNotices(list); }

    CashList tiers_;
    // Index into both tiers_ and boxes_, which share one order. It means nothing while tiers_ is
    // empty.
    std::size_t selected_ = 0;
    std::optional<CashInfo> sent_;  ///< The last tier asked for, until its reply comes.

    std::shared_ptr<WealthLine> balance_;
    std::shared_ptr<Sprite> headFrame_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<Label> bindLink_;
    std::vector<std::shared_ptr<TierBox>> boxes_;
    std::shared_ptr<NoticeTicker> notice_;
    // Set by init() and again by send(), given up in onExit().
    Listening replies_;
};

}  // namespace cizora
