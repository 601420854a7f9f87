/*
 * Lists the screens to be timed, each as a name, a step that arrives and a step that opens. Small
 * factories make steps that tap, answer a request, show a scene or add a popup, and + chains them
 * into longer routes. Nothing is shown while the list is built: steps look up popups, listeners
 * and pictures when they run, whereas their arguments, such as replies and grades, are worked out
 * beforehand and held by value. One group per area of the game builds its own list, and the groups
 * are joined at the end.
 */
#include "bench/Screens.h"

#include "game/app/Doors.h"
#include "game/app/MessageBoxUtil.h"
#include "game/cai/CaiGameManager.h"
#include "game/cai/CaiSuccessCoinLayer.h"
#include "game/cai/CaiSuccessLayer.h"
#include "game/cai/GameCaiPlay.h"
#include "game/data/DBDataAccess.h"
#include "game/home/GameSetting.h"
#include "game/home/NewAwardLayer.h"
#include "game/home/luckdraw/Luckdraw.h"
#include "game/home/ranking/RankingLayer.h"
#include "game/home/redpaper/Redpaper.h"
#include "game/home/redpaper/RedpaperOpenLayer.h"
#include "game/home/signin/SigninDoubleLayer.h"
#include "game/jielong/CommentLayer.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLCoinLayer.h"
#include "game/jielong/JLExplainLayer.h"
#include "game/jielong/JLPlayGridLayer.h"
#include "game/jielong/JLReceiveCoinLayer.h"
#include "game/jielong/JLRedPaperLayer.h"
#include "game/launch/GameWelcome.h"
#include "tests/rig/Activities.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/rig/PicturePlayer.h"

namespace bench {
namespace {

using namespace cizora;
using Game = rig::GameRig;
using Step = Screen::Step;
using Screens = std::vector<Screen>;

// Late enough for a large board, and with no prize to cover its level-cleared screen.
constexpr int kCrosswordLevel = 984;
constexpr int kPictureLevel = 151;
constexpr int kCoins = 100;
constexpr int kListLength = 20;

// Steps.

Step operator+(const Step& first, const Step& second) {
    // Settling in between lets the second step find what the first one set going, such as a popup
    // to tap or a request to answer. Both steps are captured by value, so the chain outlives the
    // locals it was made from. In an opening step this settling is part of the time measured.
    return [=](Game& game) {
        first(game);
        game.settle();
        second(game);
    };
}

Step tap(const std::string& picture) {
    return [=](Game& game) { game.tapPicture(picture); };
}

Step tapText(const std::string& text) {
    return [=](Game& game) { game.tapText(text); };
}

// The reply is captured ready-made, so composing it is not timed, only its handling by the game.
Step answer(const std::string& tag, const std::string& reply) {
    return [=](Game& game) { game.http.answer(tag, reply); };
}

Step wait(Seconds duration) {
    return [=](Game& game) { game.wait(duration); };
}

// Has the signature of a step itself, so scene<Luckdraw> can stand in a list without a call.
template <class Layer>
void scene(Game& game) {
    game.showScene(Layer::createScene());
}

// The arguments are copied into the step and handed to create() anew on each run, because a step
// is taken more than once.
template <class Popup, class... Arguments>
Step popup(Arguments... arguments) {
    return [=](Game&) { stage().runningScene()->add(Popup::create(arguments...), kPopupZ); };
}

/// A popup that reports to the topmost `Delegate` on the screen.
template <class Popup, class Delegate, class... Arguments>
Step popupFor(Arguments... arguments) {
    // The listener is looked up on each run, since a restart or a new arrival replaces the scene
    // that holds it. std::ref carries it through popup(), which takes its arguments by value and
    // would otherwise copy the listener.
    return [=](Game& game) { popup<Popup>(std::ref(game.topmost<Delegate>()), arguments...)(game); };
}

/// For the popups whose own listener is not to be had from outside.
struct Nobody : NewAwardLayerDelegate, JLRedPaperLayerDelegate, JLRainLayerDelegate {
    void newAwardLayerGainSuccess() override {}
    void newAwardLayerGainClose() override {}
    void jlredPaperLayerReceive() override {}
    void jlrainLayerGainRainSuccess() override {}
};

// The silent listener belongs to the step and is shared by its copies. It therefore outlasts the
// call that creates the popup, which a local object would not.
template <class Popup, class... Arguments>
Step unheardPopup(Arguments... arguments) {
    return
        [=, nobody = std::make_shared<Nobody>()](Game& game) { popup<Popup>(std::ref(*nobody), arguments...)(game); };
}

// Places.

void nowhere(Game& game) {
    // An empty scene, for screens that open over nothing, so that the arrival paints as little as
    // possible.
    game.showScene(std::make_shared<engine::Scene>());
}

void home(Game& game) {
    // Dates the last sign-in today, so that home appears without the sign-in; the step for "home,
    // with sign-in" sets yesterday instead.
    UserDefaultUtil::setLastSigninDate(GameCommentUtil::getCurrentDate());
    scene<GameMain>(game);
}

void crossword(Game& game) {
    rig::CrosswordPlayer(game).open(kCrosswordLevel);
}

void pictureLevel(Game& game) {
    rig::PicturePlayer(game).open(kPictureLevel);
}

Screens crosswordScreens() {
    // Puts the success popup straight over an unsolved board, which spares the arrival from
    // playing the whole level.
    const Step cleared = popupFor<JLSuccessLayer, JLSuccessLayerDelegate>();
    const Step afterLevel = Step(crossword) + cleared;
    // Removes the popup before telling its listener to go on. Both are found on the screen at that
    // moment, so this step needs afterLevel as its arrival.
    const Step nextLevel = [](Game& game) {
        game.topmost<JLSuccessLayer>().removeFromParent();
        game.topmost<JLSuccessLayerDelegate>().jlsuccessLayerNextLevel();
    };
    // Takes the first item of the level being played when the step runs; front() needs a list that
    // is not empty, hence an arrival that has opened a level.
    const Step explanation = [](Game& game) {
        popup<JLExplainLayer>(GameManager::getInstance()->getCurrLevelItemList().front())(game);
    };
    // Read while the list is built, not when a step runs. This is why the game must have been
    // booted before the screens are asked for.
    const GradeInfo grade = DBDataAccess::getInstance()->getGradeInfo(kCrosswordLevel);
    return {
        {"crossword", nowhere, crossword},
        {"guide", crossword, popup<GuideLayer>(Rect{0, 0, 100, 100})},
        {"crossword cleared", crossword, cleared},
        {"next crossword", afterLevel, nextLevel},
        {"explanation", afterLevel, explanation},
        {"rating", afterLevel, popup<CommentLayer>(false)},
        {"enjoying it?", afterLevel, popup<CommentLayer>(true)},
        {"level's coins", afterLevel, popup<JLCoinLayer>(kCoins, Vec2{})},
        {"level's red envelope", afterLevel, unheardPopup<JLRedPaperLayer>(Vec2{})},
        {"more rain", afterLevel, unheardPopup<JLRainLayer>()},
        {"more tips", crossword, popupFor<AnswerTipLayer, AnswerTipLayerDelegate>(AnswerTipLayer::kTips)},
        {"bubble's coins", crossword, popup<JLReceiveCoinLayer>(kCoins, JLReceiveCoinLayer::Mode::JieLong, 1)},
        {"promotion", crossword, popupFor<JLGradeLayer, JLGradeLayerDelegate>(grade)},
        {"promotion's award", crossword, popupFor<GradeAwardLayer, GradeAwardLayerDelegate>(grade)},
        {"all levels passed", crossword, popupFor<JLGradeLayer, JLGradeLayerDelegate>()},
    };
}

Screens pictureScreens() {
    const Step cleared = popupFor<CaiSuccessLayer, CaiSuccessLayerDelegate>();
    const Step afterLevel = Step(pictureLevel) + cleared;
    // The counterpart of the crossword's step: the popup goes first, then its listener moves on to
    // the next level.
    const Step nextLevel = [](Game& game) {
        game.topmost<CaiSuccessLayer>().removeFromParent();
        game.topmost<CaiSuccessLayerDelegate>().caiSuccessLayerNextLevel();
    };
    return {
        {"picture level", nowhere, pictureLevel},
        {"picture cleared", pictureLevel, cleared},
        {"next picture", afterLevel, nextLevel},
        {"picture's coins", afterLevel, popupFor<CaiSuccessCoinLayer, CaiSuccessCoinLayerDelegate>(Vec2{})},
    };
}

Screens homeScreens() {
    // Clears the stored consent before creating the scene; this flag is all that sets the step
    // apart from the plain welcome.
    const Step consent = [](Game& game) {
        UserDefaultUtil::setHaveAgreeSecret(false);
        scene<GameWelcome>(game);
    };
    const Step poster = [](Game&) { doors::openSharePoster(*stage().runningScene(), ""); };
    const Step message = [](Game&) { showMessage(*stage().runningScene(), "视频没有观看完成"); };
    return {
        {"welcome", nowhere, scene<GameWelcome>},
        {"welcome, with consent", nowhere, consent},
        {"home", nowhere, home},
        {"newcomer's award", home, unheardPopup<NewAwardLayer>()},
        {"message", home, message},
        {"share poster", home, poster},
        {"settings", nowhere, scene<GameSetting>},
        {"feedback", scene<GameSetting>, tapText("反馈投诉")},
        {"account cancellation", scene<GameSetting>, tapText("注销帐号")},
    };
}

Screens activityScreens() {
    // A last sign-in dated yesterday leaves today's still to be done when home is shown again.
    const Step signin = [](Game& game) {
        UserDefaultUtil::setLastSigninDate(GameCommentUtil::getYesterdayDate());
        rig::returnHome(game);
    };
    // Serves both as the timed opening of the modes and, chained after signin, as part of the
    // untimed arrival for the coins.
    const Step signinModes = tap("signin/signin_btn.png");
    const LuckdrawPrize prize{.amount = kCoins};
    return {
        {"home, with sign-in", nowhere, signin},
        {"sign-in's modes", signin, signinModes},
        {"sign-in's coins", signin + signinModes, tap("signin/signin_general_btn.png")},
        {"ranking", home, popup<RankingLayer>() + answer("getRanking", rig::rankingReply(kListLength, {"春风十里"}))},
        {"lucky draw", nowhere, scene<Luckdraw>},
        {"lucky draw's prize", scene<Luckdraw>, popupFor<LuckdrawAwardLayer, LuckdrawAwardLayerDelegate>(prize)},
        {"lucky draw's tip", scene<Luckdraw>, tap("luckdraw/luckdraw_good_award_disable.png")},
        {"lucky draw's records", scene<Luckdraw>,
         tap("luckdraw/luckdraw_prize_win_btn.png") + answer("getLuckDrawRecord", rig::drawRecordsReply(kListLength))},
        {"red-envelope rain", nowhere, scene<Redpaper>},
        {"rain's envelope", scene<Redpaper>, popup<RedpaperOpenLayer>(kCoins)},
    };
}

/// Fills one of the account's lists. The row has the fields of them all.
Step answerList(const std::string& tag, const std::string& list) {
    // The id fills two fields: row 3 has friend_userid 3 and goldcoin 3. The other values are the
    // same in all rows.
    const auto row = [](int id) {
        return fmt::format(R"("friend_userid":{0},"friend_wx_nickname":"山间清风","active_status":1,"goldcoin":{0},)"
                           R"("event_name":"过关奖励","price_name":"5元","status_name":"审核中",)"
                           R"("created_at":"2026-03-14 19:07")",
                           id);
    };
    // Doubled braces print as single ones, so for friendlist the reply is an object whose one key,
    // friendlist, holds the rows. It is formatted while the list of screens is built, outside the
    // timing.
    return answer(tag, fmt::format(R"({{"{}":{}}})", list, rig::jsonRows(kListLength, row)));
}

Screens cashScreens() {
    const Step account = Step(nowhere) + [](Game&) { doors::openAccountHub(); };
    const Step referrals = Step(nowhere) + [](Game&) { doors::openIncomeHub(); };
    // The tap comes first because the answer is for the request that the wallet makes; the opening
    // is timed up to the filled list.
    const Step wallet = tap("cash_home_lucky_bag.png") + answerList("getGoldcoinRecord", "goldcoinlist");
    const Step withdrawal = tap("cash_wallet_cash_btn.png");
    // Closes the greeting that covers the referrals and gives it 0.2 s to go. It is used in
    // arrivals alone, so the wait enters no timing.
    const Step greeted = referrals + tap("public_close2_btn.png") + wait(0.2s);
    const Step friends = tapText("我的好友") + answerList("getFriendRecord", "friendlist");
    return {
        {"account", nowhere, account},
        {"invitation code", account, tap("cash_home_input_code.png")},
        {"wallet", account, wallet},
        {"withdrawal", account + wallet, withdrawal},
        {"withdrawal records", account + wallet + withdrawal,
         tapText("提现记录") + answerList("getCashRecord", "cashlist")},
        {"referrals, with greeting", nowhere, referrals},
        {"referrals' friends", greeted, friends},
        {"referrals' credits", greeted + friends,
         tapText("收益明细") + answerList("getFriendGoldCoinRecord", "friendgoldcoinlist")},
        {"referrals' QR code", greeted, tap("income/income_scancode_btn.png")},
    };
}

}  // namespace

std::vector<Screen> allScreens() {
    Screens all;
    // The order here is the order of the results. It is the same on each call, which lets two runs
    // be compared entry by entry.
    for (const auto& group : {homeScreens, crosswordScreens, pictureScreens, activityScreens, cashScreens}) {
        std::ranges::move(group(), std::back_inserter(all));
    }
    return all;
}

}  // namespace bench
