// Lets the Java tests ask of the game what its screens would, without first playing to the level where they do.

#include <map>

#include <fmt/core.h>
#include <jni.h>

#include "engine/java/Java.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Control.h"
#include "game/app/AppActivity.h"
#include "game/app/Doors.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/BannerAdapter.h"
#include "game/bridge/BannerSmallAdapter.h"
#include "game/bridge/FlowAdapter.h"
#include "game/bridge/InterstitialUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/bridge/WeiXinLoginAdapter.h"
#include "game/data/DBUtil.h"

namespace cizora {
namespace {

using Text = const std::string&;

/// Waits for ads and logins as a screen does, and notes what it hears.
class Listener final : public Singleton<Listener>,
                       public RewardVideoUtilDelegate,
                       public InterstitialUtilDelegate,
                       public WeiXinLoginAdapterDelegate {
public:
    // Registers for the callbacks before handing the service back, so what a call such as
    // showVideoReward() sets off finds a listener. There is one listening_, so turning to another
    // service replaces the registration held before.
    template <class Service>
    Service& to() {
        listening_ = listen(*Service::getInstance(), *this);
        return *Service::getInstance();
    }

    // Empties the notes as it hands them over, so an answer holds what came since the last
    // question: "[video][earned]" once, then "" if nothing followed.
    std::string takeHeard() { return std::exchange(heard_, {}); }

private:
    void rewardVideoWillShow() override { heard_ += "[video]"; }
    void rewardVideoFinished(bool, bool rewarded) override { heard_ += rewarded ? "[earned]" : "[not earned]"; }
    void interstitialWillShow() override { heard_ += "[interstitial]"; }
    void interstitialFinished() override { heard_ += "[closed]"; }
    void weiXinLoginFinished(bool ok) override { heard_ += ok ? "[bound]" : "[not bound]"; }

    Listening listening_;
    std::string heard_;
};

// The row is written before RewardVideoUtil sets itself up again; the other way round, it could
// not see the new switches. An SQL update adds no row, so the row must exist already.
void loadSwitches(Text switches) {
    DBUtil::getInstance()->searchData("update app_config set config_params = ? where name = ?",
                                      {switches, std::string(GameConstants::CONFIG_PARAMS)});
    RewardVideoUtil::getInstance()->initAppConfigInfo();
}

// Searches depth first, a node before its children, and returns the first control with this
// picture, or null. The pointer is good only while the button exists.
const engine::Node* findButton(const engine::Node& node, Text picture) {
    const auto* button = dynamic_cast<const engine::Control*>(&node);
    if (button && button->pictureName() == picture) return button;
    for (const auto& child : node.children()) {
        if (const auto* found = findButton(*child, picture)) return found;
    }
    return nullptr;
}

/// "x y", as shares of the screen from its upper-left corner; "" when there is no such button.
std::string locateButton(Text picture) {
    const auto* button = findButton(*engine::stage().runningScene(), picture);
    if (!button) return {};
    const engine::Vec2 centre = button->screenBounds().centre();
    const engine::Size screen = engine::stage().size();
    // Heights count up from the bottom of the stage, so y is turned over: on a stage of 720 by
    // 1280, a centre at (180, 960) gives 180 / 720 = 0.25 and 1 - 0.75 = 0.25.
    return fmt::format("{} {}", centre.x / screen.width, 1 - centre.y / screen.height);
}

// Asks for a method, a question and a class under names that Java should not know, and for a known
// method with an argument it does not take. The unused text is there to fit kActions.
void callWhatIsMissing(Text) {
    AppActivity::call("noSuchMethod");
    AppActivity::call("hiddenBanner", "an argument too many");
    AppActivity::ask("noSuchQuestion");
    engine::java().callStatic({"NoSuchClass", "hiddenBanner", "()V"});
}

// Far more than the local references that a native method may hold.
void copyManyTimes(Text text) {
    // The rounds run inside one native call, and Java frees leftover local references only when
    // that call returns, so what a round fails to release piles up.
    for (int i = 0; i < 200; ++i) GameCommentUtil::copyToClipboard(text + GameCommentUtil::getDeviceInfo());
}

// The keys are the words that Java sends, so a change here needs the same change there. The
// entries that go through Listener have an outcome that "heard" can tell; the others report
// nothing back.
const std::map<std::string, void (*)(Text)> kActions{
    {"load switches", loadSwitches},
    {"show video", [](Text) { Listener::getInstance()->to<RewardVideoUtil>().showVideoReward(); }},
    {"start videos", [](Text) { RewardVideoUtil::getInstance()->initPlatform(); }},
    {"preload interstitial", [](Text) { InterstitialUtil::getInstance()->initInterstitial(); }},
    {"show interstitial", [](Text) { Listener::getInstance()->to<InterstitialUtil>().showInterstitial(); }},
    {"show banner", [](Text) { BannerAdapter::getInstance()->requestBanner(); }},
    {"hide banner", [](Text) { BannerAdapter::getInstance()->hiddenBanner(); }},
    {"show small banner", [](Text) { BannerSmallAdapter::getInstance()->requestSmallBanner(); }},
    {"hide small banner", [](Text) { BannerSmallAdapter::getInstance()->hiddenSmallBanner(); }},
    {"remove small banner", [](Text) { BannerSmallAdapter::getInstance()->removeSmallBanner(); }},
    {"show feed ad", [](Text) { FlowAdapter::getInstance()->requestFlow(); }},
    {"hide feed ad", [](Text) { FlowAdapter::getInstance()->hiddenFlow(); }},
    {"log in", [](Text) { Listener::getInstance()->to<WeiXinLoginAdapter>().weiXinlogin(); }},
    {"mark logged in", [](Text) { UserDefaultUtil::setHaveLogin(true); }},
    {"copy", GameCommentUtil::copyToClipboard},
    {"copy many times", copyManyTimes},
    {"open poster", [](Text words) { doors::openSharePoster(*engine::stage().runningScene(), words); }},
    {"call what is missing", callWhatIsMissing},
};

const std::map<std::string, std::string (*)()> kQuestions{
    {"heard", [] { return Listener::getInstance()->takeHeard(); }},
    {"uuid", GameCommentUtil::getOpenUUIDValue},
    {"friend button", [] { return locateButton("share_wx_session.png"); }},
    {"timeline button", [] { return locateButton("share_wx_timeline.png"); }},
};

// Text crosses as plain bytes and so stays standard UTF-8. JNI's own UTF string functions use a
// modified form, which writes characters beyond U+FFFF differently.
std::string bytesOf(JNIEnv& env, jbyteArray array) {
    std::string bytes(env.GetArrayLength(array), '\0');
    env.GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

}  // namespace

// The JVM finds this function by its name, as the static method act of example.cizora.Probe. An
// action that is not in kActions makes at throw. The text is a temporary that lasts until the
// action returns, so whatever needs it later must copy it.
extern "C" JNIEXPORT void JNICALL Java_example_cizora_Probe_act(JNIEnv* env, jclass, jbyteArray action,
                                                                jbyteArray text) {
    kActions.at(bytesOf(*env, action))(bytesOf(*env, text));
}

extern "C" JNIEXPORT jbyteArray JNICALL Java_example_cizora_Probe_ask(JNIEnv* env, jclass, jbyteArray question) {
    const std::string answer = kQuestions.at(bytesOf(*env, question))();
    const auto length = static_cast<jsize>(answer.size());
    // An answer of "" becomes an array of length 0, not null.
    const jbyteArray array = env->NewByteArray(length);
    env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(answer.data()));
    return array;
}

}  // namespace cizora
