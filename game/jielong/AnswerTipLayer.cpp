/*
 * Fills a RefillDialog with the texts and icon for tips or filters. The base class brings the
 * panel and the buttons, and when the refill is earned the type goes back to the delegate. init
 * adds the panel first, because all that follows is placed against it.
 */
#include "game/jielong/AnswerTipLayer.h"

namespace cizora {
namespace {

struct Form {
    const char* title;
    const char* line;
    const char* icon;
    double iconScale;
};

constexpr Form kTipsForm{"提示用完了!", "观看视频可领取提示", "jlplay_tip_btn.png", 1};
constexpr Form kFiltersForm{"筛选用完了!", "观看视频可领取筛选", "caiplay_filter_btn.png", 0.8};

}  // namespace

AnswerTipLayer::AnswerTipLayer(AnswerTipLayerDelegate& delegate, int type)
    : RefillDialog("Watch_thevideo_to_get_tips", "花费金币得到提示"), delegate_(delegate), type_(type) {}

void AnswerTipLayer::init() {
    addPanel("answertip_bg.png", "answertip_colse_btn.png");
    menuCreate();
    createTipUI();
}

void AnswerTipLayer::menuCreate() {
    // With payment on offer, two buttons share the space, so the video button is the small one and
    // sits higher.
    if (isPayOffered()) {
        addVideoButton({"public_receive_video_small_btn.png", "public_receive_video_small_on_btn.png"},
                       panel().at(0, -0.2));
        addPayButton(panel().at(0, -0.39));
    } else {
        addVideoButton({"public_receive_video_btn.png", "public_receive_video_on_btn.png"}, panel().at(0, -0.32));
    }
}

void AnswerTipLayer::createTipUI() {
    // A type other than kFilters is shown as tips, but reaches the delegate unchanged.
    const Form& form = type_ == kFilters ? kFiltersForm : kTipsForm;
    add(boldText(form.title, 40, kBrown), panel().at(0, 0.35) + lift(), 4);
    add(boldText(form.line, 30, kBrown), panel().at(0, 0.2) + lift(), 4);

    const Vec2 middle = panel().position() + lift();
    const auto icon = picture(form.icon);
    add(icon, middle + icon->size().at(-0.6, -0.1))->setScale(form.iconScale);
    add(picture("answertip_num.png"), middle + icon->size().at(0.5, -0.1));
}

}  // namespace cizora
