/*
 * Tries toasts, message boxes, flying coins and other small pieces of interface in a booted game.
 * The fixture shows one bare layer; a test adds a piece to it, taps or lets time pass with wait,
 * then compares what is on the screen or what the callbacks noted. The money test needs no game.
 */
#include "engine/storage/Files.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/ui/Coins.h"
#include "game/ui/Flights.h"
#include "game/ui/HeadPicture.h"
#include "game/ui/NoticeTicker.h"
#include "game/ui/ScrollingText.h"
#include "game/ui/VideoOffer.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using testing::ElementsAre;

class SharedPieces : public rig::GameTest {
protected:
    SharedPieces() {
        boot();
        layer = show(std::make_shared<engine::Layer>()).get();
    }

    Node* layer;
};

TEST_F(SharedPieces, ToastsFitTheScreenAndVanishInTheirOwnTime) {
    ToastUtil::showToast("短");
    // The toast given true lasts longer: after 3 s the short one has gone and this one remains,
    // and after 6 s neither is left.
    ToastUtil::showToast(std::string(200, 'w'), true);
    EXPECT_LE(topmost<Label>().width(), screen().width);
    wait(3s);
    EXPECT_THAT(texts(), ElementsAre(std::string(200, 'w')));
    wait(3s);
    EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(SharedPieces, AMessageBoxBlocksTheScreenUntilItIsAnswered) {
    int touches = 0;
    layer->add(touchArea(screen(), [&] { ++touches; }), screen().centre());
    showMessage(*layer, "金币不足！");
    // The touch area fills the screen beneath the box, so a tap that got through, here or on the
    // button, would raise touches.
    tap({10, 10});
    tapPicture("popwin_ok_btn.png");
    EXPECT_EQ(touches, 0);
    tap({10, 10});
    EXPECT_EQ(touches, 1);
}

TEST_F(SharedPieces, AVideoOfferPaysOncePerVideoAndNeverAfterItsScreenHasGone) {
    std::vector<std::string> outcomes;
    const auto offer = layer->add(std::make_shared<VideoOffer>([&] { outcomes.emplace_back("earned"); },
                                                               [&] { outcomes.emplace_back("unfinished"); }));
    offer->show("watch");
    offer->show("watch");
    finishVideo(false);
    offer->show("watch");
    finishVideo();
    finishVideo();
    offer->show("watch");
    offer->removeFromParent();
    finishVideo();
    EXPECT_THAT(outcomes, ElementsAre("unfinished", "earned"));
    // Four calls to show leave three names: the second came while the first video was still
    // unanswered.
    EXPECT_THAT(analytics.names, ElementsAre("watch", "watch", "watch"));
}

TEST_F(SharedPieces, CoinsAreSpentOnlyIfTheyAreThere) {
    coins::grant({.goldcoin = 300});
    EXPECT_FALSE(coins::spend(301, "太贵"));
    EXPECT_TRUE(coins::spend(300, "正好"));
    EXPECT_EQ(UserDefaultUtil::getUserGoldCoin(), 0);
    // Sums go out as signed changes, and the refused 301 sends nothing.
    EXPECT_THAT(sent("saveGoldCoin", "goldcoin"), ElementsAre("300", "-300"));
}

TEST(Money, IsWrittenWithSixDigitsOrTwoDecimals) {
    EXPECT_EQ(coins::moneyText(0), "0");
    EXPECT_EQ(coins::moneyText(20000), "2");
    // Amounts are divided by 10000: 1234567 gives 123.4567, which six digits round to 123.457.
    EXPECT_EQ(coins::moneyText(1234567), "123.457");
    EXPECT_EQ(coins::yuanText(50), "￥0.00");
    EXPECT_EQ(coins::yuanText(12345), "￥1.23");
}

TEST_F(SharedPieces, TheTwentiethCoinEndsTheFlight) {
    int left = 0;
    int landed = 0;
    const auto source = layer->add(touchArea({100, 100}, {}), {300, 300});
    flyCoins(*layer, *source, {{50, 1200}, [&] { ++landed; }, [&] { ++left; }});
    // By 1.45 s the 20 coins have left; the landing callback then runs once for the whole flight,
    // before 1.5 s.
    wait(1.45s);
    EXPECT_EQ(left, 20);
    EXPECT_EQ(landed, 0);
    wait(0.05s);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(shows<Sprite>());
}

TEST_F(SharedPieces, TheHeadIsWeChatsOnlyWhenBoundAndReadable) {
    bindWeChat();
    EXPECT_EQ(playerHead()->pictureName(), "user_head_image.jpg");
    bindWeChat("");
    EXPECT_EQ(playerHead()->pictureName(), "main_head_samll.png");
    // Binding again brings back a good picture, so that the HTML written next is the one thing
    // wrong.
    bindWeChat();
    engine::writeFile(folder() / "user_head_image.jpg", "<html>");
    EXPECT_EQ(playerHead()->pictureName(), "main_head_samll.png");
}

TEST_F(SharedPieces, TheTickerGoesRoundAndPassesOverEmptyNotices) {
    const auto ticker = layer->add(std::make_shared<NoticeTicker>(textStyle(20, kBrown)));
    ticker->setNotices({{"甲", "", "乙"}});
    ticker->setNotices({{"甲", "", "乙"}});
    std::string seen;
    // One of these characters takes 3 bytes in UTF-8, so 12 bytes are four looks, at 3.5, 6.5, 9.5
    // and 12.5 s.
    for (wait(0.5s); seen.size() < 12; seen += ticker->text()) wait(3s);
    EXPECT_EQ(seen, "甲甲乙甲");
}

TEST_F(SharedPieces, ScrollingTextOpensAtItsFirstLineAndLiftsAShortOne) {
    layer->add(scrollingText(std::string(2000, 'w'), {300, 400}));
    EXPECT_NEAR(topmost<Label>().screenBounds().top(), 400, 0.01);
    layer->add(scrollingText("短", {300, 400}));
    // This is 300 - 9 = 291, well above the middle at 200.
    EXPECT_NEAR(topmost<Label>().y(), 0.75 * 400 - 0.25 * 36, 0.01);
}

}  // namespace
}  // namespace cizora
