/*
 * Runs the referral hub, with one tab for the earnings and one for the friends, and a share layer
 * above both. tab_ names the current tab; updateLayer() shows the matching panel, builds it on
 * first use and hides the other. Server replies arrive at this page, which passes them on to the
 * panels that exist. The explanatory texts come from terms_, read once in init().
 */
#include "game/cash/IncomeHome.h"

#include <fmt/core.h>

#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Fitting.h"

namespace cizora {
namespace {

enum Tag { kProfitTag = 8, kFriendsTag, kFirstTabTag, kFirstTitleTag = 12, kFriendCountTag = 14 };

constexpr int kPanelZ = 1;
// Under the poster that it opens.
constexpr int kShareZ = 2;

constexpr auto kSelectedTab = "income/income_tab1.png";
constexpr auto kOtherTab = "income/income_tab2.png";

}  // namespace

void IncomeHome::init() {
    // Has to come first, as the panels and the share layer take their texts from it. The tabs
    // follow before updateLayer(), because the panels hang from contentTop_, which they determine.
    terms_ = DBDataAccess::getInstance()->getFriendConfigInfo();
    add(sky());
    addBackButton();
    tabUICreate();
    updateLayer();
    showShareLayer();
}

void IncomeHome::tabUICreate() {
    addTab(kProfitTab, "好友收益");
    friendTitle_ = addTab(kFriendTab, "我的好友");
    // Leaves room for the count.
    friendTitle_->setPosition(friendTitle_->at(-0.25, 0));
    friendCount_ = add(tagged(kFriendCountTag, boldText("", 28, kBrown)));
    // Cut to a whole number after adding one: 812.4 gives 813. Both panels use it as their upper
    // edge.
    contentTop_ = static_cast<int>(tabs_[kProfitTab]->bounds().y + 1);
}

std::shared_ptr<Label> IncomeHome::addTab(Tab tab, const char* title) {
    const auto look = tabs_[tab] = tagged(kFirstTabTag + int{tab}, picture(tab == tab_ ? kSelectedTab : kOtherTab));
    // Half a tab's width to either side of the middle, so that the two tabs meet at the centre of
    // the screen.
    add(look, screen().at(0.5, 0.87) + look->size().at(tab == kProfitTab ? -0.5 : 0.5, 0));

    auto label = tagged(kFirstTitleTag + int{tab}, boldText(title, 36, kBrown));
    add(label, look->position() - label->size().at(0, 0.1));
    // Twice the title's height, to make the target easier to hit than the words alone.
    add(touchArea(label->size().part(1, 2), [this, tab] { mainTabTouchDown(tab); }), look->position());
    return label;
}

void IncomeHome::showShareLayer() {
    IncomeShareLayerDelegate& self = *this;
    add(IncomeShareLayer::create(self), kShareZ)->shareDecrUICreate(terms_.share_desc);
}

void IncomeHome::mainTabTouchDown(Tab tab) {
    if (tab == tab_) return;
    GameSoundUtil::playSound(Sound::Click);
    // Set before the two updates, which both read it.
    tab_ = tab;
    updateTabUI();
    updateLayer();
}

void IncomeHome::updateTabUI() {
    for (const Tab tab : {kProfitTab, kFriendTab}) tabs_[tab]->setPicture(tab == tab_ ? kSelectedTab : kOtherTab);
}

void IncomeHome::updateLayer() {
    // Panels are hidden rather than removed, so a return to a tab finds its rows still there.
    // Either may be null, since each is built when its tab is first shown.
    if (profit_) profit_->setVisible(tab_ == kProfitTab);
    if (friends_) friends_->setVisible(tab_ == kFriendTab);
    if (tab_ == kProfitTab) {
        showProfitPanel();
    } else {
        showFriendPanel();
    }
}

void IncomeHome::showProfitPanel() {
    if (!profit_) {
        profit_ = add(tagged(kProfitTag, std::make_shared<IncomeProfitLayer>()), kPanelZ);
        profit_->profitUICreate(contentTop_, terms_.income_desc);
    }
    // Asked for on each showing, not just the first, so the earnings and the friend count are
    // renewed whenever the player returns to this tab.
    requestFriendIncome();
}

void IncomeHome::showFriendPanel() {
    // The QR page may have had the replies since, and rows that scroll into view still wait for their pictures.
    if (friends_) return listenToServer();

    IncomeFriendLayerDelegate& self = *this;
    friends_ = add(tagged(kFriendsTag, std::make_shared<IncomeFriendLayer>(self)), kPanelZ);
    friends_->friendUICreate(contentTop_, terms_.active_desc);
    requestFriendRecord();
}

void IncomeHome::udpateFriendCountUI(int count) {
    setFittedText(*friendCount_, fmt::format("({}人)", count), 0.32 * tabs_[kFriendTab]->width());
    // Follows the change of text, because the place depends on the new width. A count 50 wide is
    // centred 30 from the title's right edge, which leaves a gap of 5.
    friendCount_->setPosition(friendTitle_->at(0.5, 0) + Vec2{0.6 * friendCount_->bounds().width, 0});
}

void IncomeHome::listenToServer() {
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
}

void IncomeHome::request(const std::string& operation) {
    // Registers before sending, so that the reply comes to this page even if another one listened
    // last.
    listenToServer();
    HttpRequestUtil::getInstance()->requestData(operation);
}

void IncomeHome::dataRequestCompletedForFriendIncome(const FriendIncome& income) {
    // The count beside the friends' title comes with the income reply, so it can be shown before
    // the friends' panel has been built.
    udpateFriendCountUI(income.friendCount);
    if (profit_) profit_->updateValueUI(income);
}

void IncomeHome::dataRequestCompletedForFriendList(const FriendList& list) {
    // Dropped if the panel hasn't been built, as there is no table yet to hold the list.
    if (friends_) friends_->updateValueUI(list);
}

void IncomeHome::dataRequestCompletedForFriendGoldcoinEventList(const FriendGoldcoinEventList& list) {
    if (friends_) friends_->updateGoldcoinDetailedUI(list);
}

void IncomeHome::dataRequestCompletedForImageLoad(int index) {
    if (friends_) friends_->dataRequestCompletedForImageLoad(index);
}

void IncomeHome::incomeShareLayerShare() {
    doors::openSharePoster(*this, "");
}

}  // namespace cizora
