/*
 * Checks the share poster from its wording to the file handed to the platform. A test boots, sets
 * up the player's name and code, opens the popup on an empty layer and looks at the texts, the
 * picture or the saved JPEG. The poster is written to a file after the popup has appeared, and
 * both share buttons depend on that file, so several checks are about when it exists and what
 * happens if it cannot be written.
 */
#include "engine/graphics/ImageFile.h"
#include "engine/storage/Files.h"
#include "game/app/Doors.h"
#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/ShareLayer.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using rig::Cash;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kToFriend = "share_wx_session.png";

class Share : public rig::GameTest {
protected:
    // Puts the popup on a fresh layer each time, so a poster opened earlier in the test does not
    // add its texts.
    void open(const std::string& words = "") {
        doors::openSharePoster(*show(std::make_shared<engine::Layer>()), words);
    }
    std::filesystem::path posterFile() const { return folder() / GameConstants::SHARE_IMAGE_FILE; }
};

TEST_F(Share, ThePosterSaysWhoSendsIt) {
    boot(Cash::On);
    open();
    EXPECT_THAT(texts(), ElementsAre("《Cizoravesk》", "跟我一起玩vud吧\n还有很多金币送给你哦"));

    UserDefaultUtil::setUserInvitationCode("482913");
    bindWeChat("小荷");
    open("我已经通关了");
    // The code replaces the app's title, the name adds a greeting, and the given words take the
    // place of the invitation.
    EXPECT_THAT(texts(), ElementsAre("我的邀请码：482913", "Hi,我是小荷\n我已经通关了"));
    EXPECT_FALSE(showsPicture("share_app_logo.png"));

    restart();
    boot(Cash::Off);
    open();
    // The name survives the restart. Without the cash features the code is left out again and the
    // invitation does not mention coins.
    EXPECT_THAT(texts(), ElementsAre("《Cizoravesk》", "Hi,我是小荷\n跟我一起玩vud吧\n老少皆宜的益智应用"));
}

TEST_F(Share, OverlongTextsAndABrokenHeadStayOnTheStrip) {
    boot(Cash::On);
    // A name far too wide, with line breaks and with a byte that never occurs in valid UTF-8.
    bindWeChat(std::string(5000, 'W') + "\n\n\xff");
    engine::writeFile(folder() / GameConstants::USER_HEAD_IMAGE_FILE, "not a picture");
    UserDefaultUtil::setUserInvitationCode(std::string(500, '8'));
    open(std::string(200, 'x'));
    const Rect strip = findPicture(GameConstants::SHARE_BOTTOM_IMAGE)->screenBounds();
    for (const Label* label : all<Label>()) {
        const Rect box = label->screenBounds();
        // Two opposite corners are enough: if both lie in the strip, the whole box does.
        EXPECT_TRUE(strip.contains({box.x, box.y}) && strip.contains({box.right(), box.top()})) << label->text();
    }
}

TEST_F(Share, BothButtonsHandOverAJpegThatLooksLikeThePreview) {
    boot();
    open();
    tapPicture(kToFriend);
    tapPicture("share_wx_timeline.png");
    const std::string call = "shareTo(" + posterFile().string();
    // Both buttons hand over the same file; only the last argument tells a friend's chat from the
    // timeline.
    EXPECT_THAT(java.calls, ElementsAre(call + ",false)", call + ",true)"));
    EXPECT_THAT(analytics.names, ElementsAre("share_friends", "share_friends"));

    const std::string bytes = engine::readFile(posterFile()).value();
    // Every JPEG begins with these two bytes, so a picture in another format under this name would
    // fail.
    EXPECT_THAT(bytes, testing::StartsWith("\xff\xd8"));
    const engine::Bitmap saved = engine::decodeImage(bytes).value();
    const engine::Bitmap& shown = screenshot();
    const Rect preview = findPicture("share_pic.png")->screenBounds();
    // Pixels of the screenshot for each unit of screen width; positions from screenBounds need
    // this factor before a pixel is read.
    const double density = shown.size().width / screen().width;
    // The sky, the water and the strip's paper, in shares of the poster from its top-left corner.
    for (const Vec2 spot : {Vec2{0.3, 0.08}, {0.8, 0.74}, {0.55, 0.82}}) {
        const Colour inFile = saved.colourAt(static_cast<int>(spot.x * saved.size().width),
                                             static_cast<int>(spot.y * saved.size().height));
        // Screen positions count upwards and pixel rows downwards. With a screen 1000 high and a
        // preview 500 high whose top is at 900, a share of 0.08 lies 1000 - 900 + 40 = 140 below
        // the upper edge.
        const Colour onScreen =
            shown.colourAt(static_cast<int>((preview.x + spot.x * preview.width) * density),
                           static_cast<int>((screen().height - preview.top() + spot.y * preview.height) * density));
        // JPEG loss and scaling shift the colours a little, hence the tolerance of 12. Comparing
        // red and blue would also reveal the two channels swapped.
        EXPECT_NEAR(inFile.red, onScreen.red, 12);
        EXPECT_NEAR(inFile.blue, onScreen.blue, 12);
    }

    tapPicture("public_close_btn.png");
    EXPECT_FALSE(shows<ShareLayer>());
}

TEST_F(Share, ThePosterIsWrittenOnlyOnceThePopupHasBeenSeen) {
    boot();
    open();
    settle();
    screenshot();
    // The popup has been drawn by now, yet the file must not exist; it comes with the next
    // settling.
    EXPECT_FALSE(std::filesystem::exists(posterFile()));
    settle();
    EXPECT_TRUE(engine::decodeImage(engine::readFile(posterFile()).value()).has_value());
}

TEST_F(Share, APosterThatCouldNotBeSavedIsNotShared) {
    boot();
    // A folder with something in it stands where the file should go, so the poster cannot be
    // written there.
    std::filesystem::create_directories(posterFile() / "in the way");
    for (const bool touchedAtOnce : {true, false}) {
        open();
        // One round touches the button straight after opening, the other leaves time for the
        // saving to fail first; both must end in the same message.
        if (!touchedAtOnce) wait(0.1s);
        tapPicture(kToFriend);
        EXPECT_THAT(java.calls, IsEmpty());
        EXPECT_THAT(analytics.names, IsEmpty());
        EXPECT_TRUE(showsText("图片保存失败，请稍后再试"));
        // Gives the message time to go, so that the second round cannot pass on the first one's
        // text.
        wait(4s);
    }
}

}  // namespace
}  // namespace cizora
