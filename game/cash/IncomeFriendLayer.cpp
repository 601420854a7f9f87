/*
 * Draws the friends panel: three sub-tabs with an arrow under the current one, a table, and a
 * footnote explaining which friends count. One table serves all sub-tabs; subTab_ decides whether
 * its callbacks read credits_ or friends_, and both kinds of record are turned into an Entry so
 * that one routine can draw them. A tap on a sub-tab tells the delegate, and the owner hands lists
 * back through the two update methods. friendUICreate() must come first, since those methods use
 * the table.
 */
#include "game/cash/IncomeFriendLayer.h"

#include "game/app/GameSoundUtil.h"
#include "game/cash/CashLook.h"
#include "game/ui/Coins.h"
#include "game/ui/Fitting.h"
#include "game/ui/HeadPicture.h"
#include "game/ui/ListPanel.h"
#include "game/ui/Page.h"

namespace cizora {
namespace {

enum Tag { kArrowTag = 36, kLineTag = 100, kFrameTag = 103, kHeadTag, kNameTag, kAmountTag, kCaptionTag, kDateTag };

constexpr int kRowsInView = 8;
// In widths of the panel.
constexpr double kSubTabPitch = 0.3;

// Three lines: a short screen has no more room under the panel.
constexpr double kTallestFootnote = 110;

constexpr auto kNotActive = "待激活";
constexpr auto kDefaultExplanation =
    "有效好友才能为你提供收入\n"
    "如何成为有效好友：被邀请的好友填你的邀请码并完成提现\n"
    "好友进贡只针对苹果版5.5.0和安卓版6.2.8及以上版本有效";

/// What a row says, whichever list it belongs to.
struct Entry {
    int friendId;
    std::string avatarUrl;
    std::string nickname;
    std::string date;
    std::string amount;
    std::string caption;
};

Entry entryOf(const FriendGoldcoinEventInfo& credit) {
    return {.friendId = credit.friend_userid,
            .avatarUrl = credit.friend_wx_avatarurl,
            .nickname = credit.friend_wx_nickname,
            .date = credit.created_at,
            .amount = std::to_string(credit.goldcoin) + "金币",
            .caption = credit.event_name};
}

Entry entryOf(const FriendInfo& invited) {
    // Other values than 1 count as not yet active; such a friend gets the waiting text instead of
    // a sum, and no caption.
    const bool isActive = invited.active_status == 1;
    // Widened before adding, so that two large int amounts can't overflow. Contributions of 300
    // and an activation reward of 200 are shown as the yuan text for 500.
    const std::int64_t earned = std::int64_t{invited.contribution_goldcoin} + invited.active_goldcoin;
    return {.friendId = invited.friend_userid,
            .avatarUrl = invited.friend_wx_avatarurl,
            .nickname = invited.friend_wx_nickname,
            .date = invited.lastupd_time,
            .amount = isActive ? " " + coins::yuanText(earned) : kNotActive,
            .caption = isActive ? "累计收益" : ""};
}

}  // namespace

void IncomeFriendLayer::friendUICreate(double top, const std::string& explanation) {
    add(ground());
    // The panel is made and placed first: the sub-tabs, the table and the footnote's width are all
    // measured from it.
    panel_ = picture("income/income_friend_bg.png");
    add(panel_, {screen().width / 2, top - panel_->height() / 2});
    createSubTabUI(top);
    updateTableViewUI();

    const auto label = text(explanation.empty() ? kDefaultExplanation : explanation, 24, kBrown,
                            {.lineSpacing = kLineSpacing, .width = panel_->width()});
    // The explanation may come from outside and be of any length, so its height is limited to keep
    // it from growing up into the panel.
    const auto footnote = withinHeight(label, kTallestFootnote);
    add(footnote, {screen().width / 2, 0.8 * footnote->height()});
}

void IncomeFriendLayer::createSubTabUI(double top) {
    const auto first = addSubTab(SubTab::Friends, "好友", top);
    addSubTab(SubTab::Credits, "收益明细", top);
    addSubTab(SubTab::NotActive, kNotActive, top);

    arrow_ = tagged(kArrowTag, picture("income/income_friend_arrow.png"));
    // Starts under the friends' title, which matches the initial value of subTab_.
    add(arrow_, first->at(0, -0.5) - arrow_->size().at(0, 1), 1);
}

std::shared_ptr<Label> IncomeFriendLayer::addSubTab(SubTab tab, const char* title, double top) {
    auto label = boldText(title, 34, kBrown);
    add(label, {subTabX(tab), top - label->height()});
    // As wide as the distance between two titles, so neighbouring touch areas meet without
    // overlapping and a tap beside a short title still counts.
    const Size area{kSubTabPitch * panel_->width(), label->height()};
    add(touchArea(area, [this, tab] { subTabTouchDown(tab); }), label->position());
    return label;
}

double IncomeFriendLayer::subTabX(SubTab tab) const {
    // Gives -1, 0 and 1 for the three sub-tabs. On a panel 600 wide the titles lie 180 left of its
    // middle, at the middle, and 180 right of it.
    const int fromMiddle = static_cast<int>(tab) - static_cast<int>(SubTab::Credits);
    return panel_->at(fromMiddle * kSubTabPitch, 0).x;
}

void IncomeFriendLayer::updateTableViewUI() {
    const Size view = panel_->size().part(1, 0.91);
    // The callbacks look at subTab_ each time they are called, so the source needn't be replaced
    // when the player changes lists; a reload is enough.
    const engine::TableSource source{
        .count = [this] { return subTab_ == SubTab::Credits ? credits_.size() : friends_.size(); },
        .fill = [this](Node& row, std::size_t index) { updateCellUI(row, index); }};
    table_ = std::make_shared<engine::TableView>(view, view.height / kRowsInView, source);
    add(table_, panel_->at(-0.5, -0.49), 1);
}

void IncomeFriendLayer::updateCellUI(Node& row, std::size_t index) const {
    const Entry entry = subTab_ == SubTab::Credits ? entryOf(credits_[index]) : entryOf(friends_[index]);
    const Size cell = row.size();

    addDivider(row, "ranking/ranking_record_line.png")->setTag(kLineTag);
    const auto frame = row.add(tagged(kFrameTag, picture(kHeadFrame)), cell.at(0.12, 0.5));
    // The row's index goes along with the picture's address, so that the row can be refreshed once
    // its picture has loaded.
    row.add(tagged(kHeadTag, rowHead(entry.friendId, entry.avatarUrl, index)), frame->position());

    const auto write = [&](Tag tag, const std::shared_ptr<Label>& label, double x, double y) {
        // A third of the cell is the limit. Centred at 0.35 and 0.8, the columns reach at most to
        // about 0.52 and begin no earlier than about 0.63, so they can't meet.
        row.add(tagged(tag, fitted(label, 0.33 * cell.width)), cell.at(x, y));
    };
    write(kNameTag, boldText(entry.nickname, 26, kBrown), 0.35, 0.7);
    write(kDateTag, boldText(entry.date, 26, kFadedBrown), 0.35, 0.3);
    // The waiting text has no caption beneath it and is centred in the row. Sums can't be mistaken
    // for it: a friend's starts with a space, a credit's with a number.
    write(kAmountTag, boldText(entry.amount, 32, kRed), 0.8, entry.amount == kNotActive ? 0.5 : 0.7);
    write(kCaptionTag, boldText(entry.caption, 26, kFadedBrown), 0.8, 0.3);
}

void IncomeFriendLayer::subTabTouchDown(SubTab tab) {
    // A tap on the current sub-tab neither clicks nor calls the delegate again.
    if (tab == subTab_) return;
    GameSoundUtil::playSound(Sound::Click);
    // Has to change before the reload below, because the callbacks choose their list by it.
    subTab_ = tab;
    arrow_->setPosition({subTabX(tab), arrow_->y()});
    switch (tab) {
        case SubTab::Friends: delegate_.incomeFriendLayerTab1Click(); break;
        case SubTab::Credits: delegate_.incomeFriendLayerTab2Click(); break;
        case SubTab::NotActive: delegate_.incomeFriendLayerTab3Click(); break;
    }
    table_->reload();
}

void IncomeFriendLayer::updateValueUI(const FriendList& list) {
    // Stored whichever sub-tab is open. If the credits are on view, the reload draws them again
    // and these friends appear on a later switch.
    friends_ = list.friendlist;
    table_->reload();
}

void IncomeFriendLayer::updateGoldcoinDetailedUI(const FriendGoldcoinEventList& list) {
    credits_ = list.friendgoldcoinlist;
    table_->reload();
}

}  // namespace cizora
