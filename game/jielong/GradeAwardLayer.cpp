/*
 * Offers the coins of a new grade and pays them through one routine, addUserGoldCoin(). The grade
 * decides which button is built: one that pays on touch, or one that starts a video whose
 * completion pays. Closing the panel by its button goes to the delegate as a separate event.
 */
#include "game/jielong/GradeAwardLayer.h"

#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/ui/Coins.h"
#include "game/ui/Fitting.h"
#include "game/ui/VideoOffer.h"

namespace cizora {
namespace {

constexpr int kGradeEvent = 5;

}  // namespace

void GradeAwardLayer::init() {
    // The first callback pays and the second only shows a message, so an unfinished video leaves
    // the award on offer.
    video_ = add(std::make_shared<VideoOffer>([this] { addUserGoldCoin(true); },
                                              [this] { showMessage(*this, kVideoUnfinished); }));
    createInfoUI();
}

void GradeAwardLayer::createInfoUI() {
    const auto panel = add(picture("public_award_bg.png"), screen().at(0.5, 0.6));
    add(boldText("普级奖励", 48, kRed), panel->at(0, 0.15));
    const auto amount = add(boldText(std::to_string(grade_.gold_coin), 88, kRed), panel->at(0, -0.009));
    // Keeps a long number within half the panel's width and a fifth of its height.
    shrinkToFit(*amount, panel->size().part(0.5, 0.2));
    add(receiveButton(), panel->at(0, -0.32));

    const auto close = button({"public_close_btn.png"}, [this] { closeTouchDown(); });
    add(close, panel->at(0.35, 0.35) - close->size().at(0.8, 0.8));
}

std::shared_ptr<Button> GradeAwardLayer::receiveButton() {
    // Only the value 1 asks for a video; any other pays at once.
    if (grade_.watch_video == 1) {
        return button({"public_receive_video_btn.png", "public_receive_video_on_btn.png"},
                      [this] { gainVideoTouchDown(); });
    }
    return button({"public_receive_btn.png", "public_receive_on_btn.png"}, [this] { gainTouchDown(); });
}

void GradeAwardLayer::gainTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    addUserGoldCoin(false);
}

void GradeAwardLayer::gainVideoTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // Nothing is paid here. The coins wait for the callback given to the offer in init().
    video_->show("Watch_thevideo_to_get_gradegold");
}

void GradeAwardLayer::closeTouchDown() {
    Modal::closeTouchDown();
    delegate_.gradeAwardLayerGainClose();
}

void GradeAwardLayer::addUserGoldCoin(bool forVideo) {
    // Granted before the delegate is told, which relies on the new balance. The two ways of paying
    // grant the same amount and differ in the reason given.
    coins::grant({grade_.gold_coin, grade_.beginnum, coins::kJieLongLevel, kGradeEvent,
                  forVideo ? "看视频获得晋级奖励" : "晋级奖励"});
    closeSoon();
    delegate_.gradeAwardLayerGainSuccess(grade_.gold_coin);
    // Counts a video only once it has paid, not when it is started.
    if (forVideo) UserDefaultUtil::addWitchVideoCount();
}

}  // namespace cizora
