/*
 * Walks through the settings page: its rows, the feedback form and the cancelling of an account.
 * Every test starts on that page with empty records, so that requests, sounds and opened addresses
 * can be counted from zero. Server replies are given by hand after each submission, which lets the
 * tests choose the answer and also what the player does before it arrives.
 */
#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/CancelAccountLayer.h"
#include "game/home/GameMain.h"
#include "game/launch/GameWelcome.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Player = UserDefaultUtil;

constexpr auto kBusy = "服务器繁忙，请稍后再试";
constexpr auto kBack = "public_back_btn.png";

class SettingsPage : public rig::GameTest {
protected:
    SettingsPage() {
        boot();
        showScene(GameMain::createScene());
        tapPicture("main_setting.png");
        // Drops what the way here left behind, such as the home scene's own request; otherwise the
        // check for no requests at all could not hold.
        clearRecords();
    }

    // Adds to what the field already holds, so successive calls build up one text, and an empty
    // string submits it as it stands.
    void submit(const std::string& more) {
        tapPicture("feedback_context_bg.png");
        type(more);
        tapPicture("public_submit_btn.png");
    }

    // Checks the message before touching its button, so that a wrong message is reported by its
    // expected text.
    void dismiss(const std::string& message) {
        ASSERT_TRUE(showsText(message)) << message;
        tapPicture("popwin_ok_btn.png");
    }

    void confirmCancellation() { tapPicture("cancelaccount_ok_btn.png"); }
};

TEST_F(SettingsPage, RowsOpenTheirPagesAndTheLastTwoOnlyInform) {
    for (const auto* row : {"评论我们", "用户协议", "隐私政策", "V 2.2.6.2", "著作权人"}) tapText(row);
    EXPECT_THAT(display.openedUrls, ElementsAre(GameConstants::MARKET_URL, GameConstants::USER_AGREEMENT_URL,
                                                GameConstants::PRIVACY_POLICY_URL));
    EXPECT_THAT(soundsPlayed(), SizeIs(3));
}

TEST_F(SettingsPage, FeedbackNeedsTenCharactersNotTenBytes) {
    tapText("反馈投诉");
    submit("");
    dismiss("请反馈内容！");
    // Nine characters, but 27 bytes in UTF-8, so a limit counted in bytes would let them through.
    submit("一二三四五六七八九");
    dismiss("反馈内容不少于10个字！");
    EXPECT_THAT(http.requests, IsEmpty());

    // The tenth character. An ampersand also separates the fields of a web form, so the text
    // arrives whole only if it is escaped.
    submit("&");
    EXPECT_THAT(sent("saveFeedBack", "context"), ElementsAre("一二三四五六七八九&"));
    EXPECT_FALSE(display.keyboardShown);
}

TEST_F(SettingsPage, FeedbackShowsTheServersAnswerUnlessThePlayerHasLeft) {
    tapText("反馈投诉");
    for (const auto& [reply, message] : {std::pair{R"({"code":"success"})", "提交成功"},
                                         {R"({"code":"fail","errMsg":"太频繁"})", "太频繁"},
                                         {R"({"code":"fail"})", "提交失败"},
                                         {"<html>", kBusy}}) {
        submit("abcdefghij");
        http.answer("saveFeedBack", reply);
        dismiss(message);
    }
    // Types nothing and relies on the text kept after the failed attempts; the request is then
    // still open when the player goes back.
    submit("");
    tapPicture(kBack);
    http.answer("saveFeedBack", R"({"code":"success"})");
    EXPECT_FALSE(showsText("提交成功"));
}

TEST_F(SettingsPage, ARefusedCancellationKeepsTheAccount) {
    Player::setUserID(7);
    tapText("注销帐号");
    // A reason from the server is added to the message, a refusal without one gets the bare
    // message, and a reply without a code counts as a busy server. The dialog stays open each
    // time, since the next round touches its button again.
    for (const auto& [reply, toast] : {std::pair{R"({"code":"fail","errMsg":"审核中"})", "账号注销失败：审核中"},
                                       {R"({"code":"fail"})", "账号注销失败"},
                                       {"{}", kBusy}}) {
        confirmCancellation();
        http.answer("cancelAccount", reply);
        EXPECT_TRUE(showsText(toast)) << toast;
    }
    tapPicture("cancelaccount_refuse_btn.png");
    EXPECT_FALSE(shows<CancelAccountLayer>());
    EXPECT_EQ(Player::getUserID(), 7);
}

TEST_F(SettingsPage, ACancelledAccountStartsOverWhateverIsTouchedMeanwhile) {
    Player::setUserID(7);
    Player::setUserGoldCoin(900);
    Player::setUserJLLevelID(40);
    Player::setUserCaiLevelID(12);
    Player::setUserJLIsAllpass(1);
    Player::setUserCaiIsAllpass(1);
    // Leaves 10 of the 15 tokens. Like the values above it differs from a fresh player's, so that
    // a reset, or its absence, can be seen.
    Player::addUserRainNum(-5);
    bindWeChat();
    tapText("注销帐号");
    confirmCancellation();
    // The finger is already down on the other button when the reply comes.
    const Vec2 refuse = findPicture("cancelaccount_refuse_btn.png")->screenBounds().centre();
    stage().touchBegan(refuse);
    http.answer("cancelAccount", R"({"code":"success"})");
    // The finger lifts only after the account is gone, and this must neither close the dialog nor
    // stop the return to the start.
    stage().touchEnded(refuse);
    EXPECT_TRUE(showsText("账号注销成功!"));
    // Identity and coins fall to 0 and both levels to 1, but the tokens stay at 10: cancelling
    // does not refill them.
    EXPECT_THAT((std::vector{Player::getUserID(), Player::getUserGoldCoin(), Player::getUserJLLevelID(),
                             Player::getUserCaiLevelID(), Player::getUserRainNum()}),
                ElementsAre(0, 0, 1, 1, 10));
    EXPECT_FALSE(Player::getUserJLIsAllpass() || Player::getUserCaiIsAllpass());
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(Player::getUserWxOpenid() + Player::getUserWxUnionid() + Player::getUserWxNickName(), "");

    // Both touches fall between the success message and the restart, and must not lead back to the
    // old scenes.
    tapPicture("cancelaccount_refuse_btn.png");
    tapPicture(kBack);
    wait(3s);
    EXPECT_TRUE(shows<GameWelcome>());
    wait(3s);
    EXPECT_TRUE(shows<GameMain>());
    EXPECT_EQ(stage().depth(), 1);
}

}  // namespace
}  // namespace cizora
