/*
 * Celebrates either a new grade or the end of all levels. The constructor chosen settles which: it
 * sets `isAllPass_` and the texts, and the rest of the code only reads them. The flag picks the
 * heading and the onward button, which goes to the delegate as a replay or as a continuation,
 * while sharing leaves this layer up.
 */
#include "game/jielong/JLGradeLayer.h"

#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/bridge/BannerAdapter.h"
#include "game/bridge/FlowAdapter.h"
#include "game/ui/Fitting.h"

namespace cizora {
namespace {

constexpr std::uint8_t kDim = 128;

}  // namespace

JLGradeLayer::JLGradeLayer(JLGradeLayerDelegate& delegate)
    : Modal(kDim),
      delegate_(delegate),
      isAllPass_(true),
      upperLine_("您过关斩将\n\n击败了全国99.99%玩家"),
      lowerLine_("完美通关！"),
      shareText_("我已经通关了\n跟我一起玩vud吧") {}

// Copies what it needs from `grade` into the texts, so the record need not outlive the call. Grade
// 3 gives a lower line that begins with \"级别3 \", followed by the grade's name.
JLGradeLayer::JLGradeLayer(JLGradeLayerDelegate& delegate, const GradeInfo& grade)
    : Modal(kDim),
      delegate_(delegate),
      isAllPass_(false),
      upperLine_("您已经普级到"),
      lowerLine_("级别" + std::to_string(grade.grade) + " " + grade.grade_name),
      shareText_("我晋级为【" + grade.grade_name + "】\n跟我一起玩vud吧") {}

void JLGradeLayer::init() {
    GameSoundUtil::playSound(Sound::GradeUp);
    createInfoUI();
    menuCreate();
}

void JLGradeLayer::createInfoUI() {
    panel_ = add(picture("jlgrade_bg.png"), screen().at(0.5, 0.68));
    const auto heading = picture(isAllPass_ ? "jlgrade_allpass.png" : "jlgrade_promotion.png");
    // Hangs the heading 2.6 of its own heights below the panel's top edge, so a taller picture
    // also sits lower.
    panel_->add(heading, panel_->size().at(0.5, 1) - heading->size().at(0, 2.6));

    add(boldText(upperLine_, 36, kWarmBrown), panel_->at(0, 0.1), 1);
    // The grade's name can be of any length, so this line is limited to 85% of the panel's width
    // and cut beyond that.
    add(fitted(boldText(lowerLine_, 44, kWarmBrown), 0.85 * panel_->width(), Fit::Cut), panel_->at(0, -0.09), 1);
}

void JLGradeLayer::menuCreate() {
    const Vec2 row = panel_->at(0, -0.34);
    const auto share = menuItem({"public_share_btn.png", "public_share_on_btn.png"}, [this] { toShare(); });
    // The two buttons stand on either side of the row's middle, each off by 0.6 of its own width.
    add(share, row - share->size().at(0.6, 0), 1);

    const auto onward =
        isAllPass_ ? menuItem({"public_replay_btn.png", "public_replay_on_btn.png"}, [this] { toPlayAgain(); })
                   : menuItem({"public_continue_btn.png", "public_continue_on_btn.png"}, [this] { toContine(); });
    add(onward, row + onward->size().at(0.6, 0), 1);
}

void JLGradeLayer::toShare() {
    GameSoundUtil::playSound(Sound::Click);
    // Both kinds of ad are hidden before the poster opens, so that they do not stay up with it.
    BannerAdapter::getInstance()->hiddenBanner();
    FlowAdapter::getInstance()->hiddenFlow();
    doors::openSharePoster(*this, getShareText());
}

void JLGradeLayer::toContine() {
    GameSoundUtil::playSound(Sound::Click);
    removeFromParent();
    delegate_.jlgradeLayerContine();
}

void JLGradeLayer::toPlayAgain() {
    GameSoundUtil::playSound(Sound::Click);
    removeFromParent();
    delegate_.jlgradeLayerPlayagain();
}

}  // namespace cizora
