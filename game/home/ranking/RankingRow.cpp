/*
 * Builds the rows of a leaderboard: those of the table, filled from the server's players, and the
 * player's own, which is built once and then updated. Both choose the figure to show through
 * scoreText(), so a ranking reads the same in either. The player's own figures may come from this
 * device, those of the others come from the reply as they are.
 */
#include "game/home/ranking/RankingRow.h"

#include <fmt/core.h>

#include "game/app/UserDefaultUtil.h"
#include "game/ui/Fitting.h"
#include "game/ui/HeadPicture.h"
#include "game/ui/LevelText.h"

namespace cizora {
namespace {

// Separate from the tags of the table's rows, whose parts are built alike.
enum MyTag { kMyGroundTag = 57, kMyPlaceTag, kMyFrameTag, kMyHeadTag, kMyNameTag, kMyValueTag };
enum RowTag { kLineTag = 100, kMedalTag, kPlaceTag, kFrameTag, kHeadTag, kNameTag, kValueTag };

constexpr std::size_t kMedals = 3;
constexpr Colour kPlaceRed{219, 65, 33};
constexpr double kFontSize = 26;

// In shares of the row's width.
constexpr double kNameRoom = 0.3;
// Centred on -0.38, the place's words reach from -0.465 to -0.295 at most.
constexpr double kMyPlaceRoom = 0.17;

/// One player's figure in each of the rankings.
struct Scores {
    int jlLevel;
    int caiLevel;
    int coins;
};

std::string scoreText(const Scores& scores, RankType type) {
    if (type == RankType::Wealth) return fmt::format("{}金币", scores.coins);
    return levelText(type == RankType::JieLong ? scores.jlLevel : scores.caiLevel);
}

Scores myScores(const RankingList& reply) {
    // A figure below 1 counts as missing: a reply of 0 with a local level of 12 shows 12, while a
    // reply of 15 shows 15.
    const auto either = [](int fromServer, int local) { return fromServer >= 1 ? fromServer : local; };
    return {either(reply.jllevelid, UserDefaultUtil::getUserJLLevelID()),
            either(reply.cailevelid, UserDefaultUtil::getUserCaiLevelID()),
            either(reply.goldcointotal, UserDefaultUtil::getUserGoldCoin())};
}

std::string myName() {
    // A player without a bound WeChat account is shown as "本人" followed by the invitation code.
    return isWeChatBound() ? UserDefaultUtil::getUserWxNickName() : "本人" + UserDefaultUtil::getUserInvitationCode();
}

std::shared_ptr<Node> placeMark(std::size_t place) {
    // Places 1 to 3 have a numbered medal picture; from 4 on the number itself is written. Places
    // count from 1, as a place of 0 would ask for a picture too.
    if (place <= kMedals) return tagged(kMedalTag, picture(fmt::format("ranking/ranking_num{}.png", place)));
    return tagged(kPlaceTag, boldText(std::to_string(place), 32, kPlaceRed));
}

}  // namespace

// Adds its nodes without removing earlier ones, so it needs an empty row.
void updateCellUI(Node& row, std::size_t index, const RankingInfo& player, RankType type) {
    const auto column = [&row](double share) { return row.size().at(share, 0.5); };
    const auto line = tagged(kLineTag, picture("ranking/ranking_record_line.png"));
    row.add(line, {row.width() / 2, line->height() / 2});
    row.add(placeMark(index + 1), column(0.12));
    row.add(tagged(kFrameTag, picture(kHeadFrame)), column(0.28));
    row.add(tagged(kHeadTag, rowHead(player.id, player.wx_avatarurl, index)), column(0.28));
    // A long name is cut to 0.3 of the row. Centred at 0.5 it spans 0.35 to 0.65, between the head
    // at 0.28 and the value at 0.82.
    row.add(
        fitted(tagged(kNameTag, boldText(player.wx_nickname, kFontSize, kBrown)), kNameRoom * row.width(), Fit::Cut),
        column(0.5));

    const Scores scores{player.jl_levelid, player.cai_levelid, player.gold_coin_total};
    row.add(tagged(kValueTag, boldText(scoreText(scores, type), kFontSize, kRed)), column(0.82));
}

MyRankingRow::MyRankingRow(double panelWidth) : panelWidth_(panelWidth) {
    // These shares count from the row's centre, those of the table from its left edge. -0.38,
    // -0.22 and 0.32 thus line up with 0.12, 0.28 and 0.82 there.
    const auto column = [panelWidth](double share) { return Vec2{share * panelWidth, 0}; };
    add(tagged(kMyGroundTag, picture("ranking/ranking_item_my.png")));
    place_ = add(tagged(kMyPlaceTag, boldText("", kFontSize, kBrown)), column(-0.38));
    add(tagged(kMyFrameTag, picture(kHeadFrame)), column(-0.22));
    const auto head = add(tagged(kMyHeadTag, playerHead()), column(-0.22));
    const auto name =
        fitted(tagged(kMyNameTag, boldText(myName(), kFontSize, kBrown)), kNameRoom * panelWidth, Fit::Cut);
    // The offset is 0.6 of the name's own width, so a name of whatever length starts to the right
    // of the head, a tenth of its width away.
    add(name, head->at(0.5, 0) + name->size().at(0.6, 0));
    value_ = add(tagged(kMyValueTag, boldText("", kFontSize, kRed)), column(0.32));
}

void MyRankingRow::updateMyRankingUI(const RankingList& reply, RankType type) {
    // A place of 0 means that the player is not ranked.
    const std::string place = reply.usertop != 0 ? fmt::format("第{}名", reply.usertop) : "未上榜";
    setFittedText(*place_, place, kMyPlaceRoom * panelWidth_, Fit::Cut);
    value_->setText(scoreText(myScores(reply), type));
}

}  // namespace cizora
