/*
 * Prepares the game's stored state, starts it, and then plays the parts of the Java side and the
 * content service. Consent and fixed switches are set ahead of the launch, while rules and remote
 * switches are written to the content database of a running game. What the game did in return is
 * read from the recorders that the base rig holds, such as the Java calls that tell which video
 * was requested.
 */
#include "tests/rig/GameRig.h"

#include "engine/graphics/ImageFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/JniTestHelper.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/launch/GameApplication.h"

namespace rig {
using namespace cizora;
namespace {

// Turns "a%2Bb+c" into "a+b c". Bytes are decoded singly, so a UTF-8 character written as several
// escapes comes out whole. An escape without hex digits makes `std::stoi` throw.
std::string urlDecoded(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            result += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own increment steps past the percent sign.
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

}  // namespace

void GameRig::launch(Cash cash) {
    if (cash == Cash::On) RewardVideoUtil::getInstance()->setFixedSwitches(FixedSwitches::allOn());
    engine::runtime().launch(std::make_unique<GameApplication>());
}

void GameRig::boot(Cash cash) {
    UserDefaultUtil::setHaveAgreeSecret(true);
    launch(cash);
    showScene(std::make_shared<engine::Scene>());
    RewardVideoUtil::getInstance()->initAppConfigInfo();
    // Emptying the records does not touch the requests that still hang, so those from the launch
    // are dropped separately. Otherwise a later answer could reach one of them by its tag.
    http.dropHanging();
    clearRecords();
}

// Empties only what was recorded. The prepared Java answers and the hanging requests stay as they
// are.
void GameRig::clearRecords() {
    audio.sounds.clear();
    http.requests.clear();
    java.calls.clear();
    analytics = {};
}

void GameRig::setRemoteSwitches(const std::string& switches) {
    setRule({.name = GameConstants::CONFIG_PARAMS, .config_params = switches, .type = AppConfigInfo::kSwitches});
    // The database row alone is not enough: the switches are read again here so that the running
    // game takes them up.
    RewardVideoUtil::getInstance()->initAppConfigInfo();
}

void GameRig::setRule(AppConfigInfo rule) {
    DBDataAccess& content = *DBDataAccess::getInstance();
    AppConfigList rules;
    // The rows of all three types are gathered, because the list handed to `replaceConfig` below
    // is to hold the other rules as well as the changed one.
    for (const int type : {AppConfigInfo::kJieLongRule, AppConfigInfo::kCaiRule, AppConfigInfo::kSwitches}) {
        std::ranges::copy(content.getAppConfigList(type), std::back_inserter(rules));
    }
    std::erase_if(rules, [&](const auto& other) { return other.name == rule.name && other.type == rule.type; });
    // One above the highest id left after the old row is gone: ids 3 and 7 give 8. An empty list
    // is handled apart, since `std::ranges::max` needs at least one element.
    rule.id = rules.empty() ? 1 : std::ranges::max(rules, {}, &AppConfigInfo::id).id + 1;
    rule.status = 1;
    rules.push_back(rule);
    content.beginBatchBaseData();
    content.replaceConfig(rules);
    content.endBatchBaseData();
}

void GameRig::editContent(const std::string& sql) {
    engine::Database content;
    content.open(folder() / "quillan.db", engine::Database::Access::ReadWrite);
    if (const auto status = content.runScript(sql); !status) throw std::runtime_error(status.message);
}

void GameRig::finishVideo(bool earned) {
    // Searches from the newest call backwards, so the latest request decides which provider
    // answers.
    const auto shown = std::find_if(java.calls.rbegin(), java.calls.rend(), [](const std::string& call) {
        return call == "showBudRewardVideo()" || call == "showGDTRewardVideo()";
    });
    if (shown == java.calls.rend()) throw std::logic_error("no video was asked for");
    // Settled before the callbacks run, since they may record more Java calls and so invalidate
    // the iterator.
    const bool isBud = *shown == "showBudRewardVideo()";
    (isBud ? JniTestHelper::budRewardVideoWillShow : JniTestHelper::gdtRewardVideoWillShow)();
    (isBud ? JniTestHelper::budRewardVideoFinished : JniTestHelper::gdtRewardVideoFinished)(earned ? "1" : "0");
    wait(0.1s);
}

void GameRig::bindWeChat(const std::string& nickname) {
    UserDefaultUtil::setUserWxLogin(true);
    UserDefaultUtil::setUserWxNickName(nickname);
    UserDefaultUtil::setUserWxOpenid("test-openid");
    UserDefaultUtil::setUserWxUnionid("test-unionid");
    engine::writeFile(folder() / GameConstants::USER_HEAD_IMAGE_FILE, headJpeg(0));
}

std::string GameRig::headJpeg(int number) {
    constexpr int kSide = 132;
    engine::Bitmap head({kSide, kSide});
    // For numbers from 0 up the sum stays within a byte: at most 60 + 99 + 88 = 247. Number 1 with
    // step 37 gives 97 in the top row and 184 at y = 131.
    const auto shade = [number](int step, int y) {
        return static_cast<std::uint8_t>(60 + number * step % 100 + y * 2 / 3);
    };
    for (int y = 0; y < kSide; ++y) head.fill({0, y, kSide, 1}, {shade(37, y), shade(59, kSide - y), shade(83, kSide)});
    const TemporaryFolder scratch;
    engine::saveJpeg(head, scratch.path() / "head.jpg");
    return engine::readFile(scratch.path() / "head.jpg").value();
}

std::vector<std::string> GameRig::sent(std::string_view tag, std::string_view parameter) const {
    std::vector<std::string> values;
    for (const auto& request : http.tagged(tag)) {
        // Parameters may stand in the query or in the body, so both are searched as one text.
        // Without a question mark `find` gives `npos`, and adding 1 wraps to 0, so the whole URL
        // is taken.
        const std::string form = request.url.substr(request.url.find('?') + 1) + request.body;
        values.push_back(urlDecoded(GameCommentUtil::getConfigParamWithKey(parameter, form)));
    }
    return values;
}

}  // namespace rig
