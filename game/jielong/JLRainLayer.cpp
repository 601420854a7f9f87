/*
 * Lays out the dialog for more rain: a title, the picture of a drop with its number, and one or
 * two ways to get the refill. The buttons come from `RefillDialog`, and `refillEarned` passes the
 * result to the delegate.
 */
#include "game/jielong/JLRainLayer.h"

namespace cizora {
namespace {

enum Tag { kTitleTag = 9 };

}  // namespace

JLRainLayer::JLRainLayer(JLRainLayerDelegate& delegate)
    : RefillDialog("Watch_thevideo_to_get_rains", "花费金币得到雨露"), delegate_(delegate) {}

void JLRainLayer::init() {
    addPanel("jlrain_bg.png", "jlrain_rain_colse_btn.png");
    // Kept because `updateTitle` changes it, which therefore works only after `init`.
    title_ = add(tagged(kTitleTag, boldText("雨露用完了", 40, kBrown)), panel().at(0, 0.35) + lift(), 4);
    menuCreate();

    const Vec2 middle = panel().position() + lift();
    const auto drop = picture("jlrain_rain.png");
    add(drop, middle + drop->size().at(-0.6, 0.3));
    add(picture("jlrain_rain_num.png"), middle + drop->size().at(0.5, 0.3));
}

void JLRainLayer::menuCreate() {
    // With payment on offer, two small buttons share the space; otherwise a single larger one
    // takes it.
    if (isPayOffered()) {
        addVideoButton({"jlrain_gain_small_btn.png", "jlrain_gain_small_on_btn.png"}, panel().at(0, -0.2) + lift());
        addPayButton(panel().at(0, -0.39) + lift());
    } else {
        addVideoButton({"jlrain_gain_btn.png", "jlrain_gain_on_btn.png"}, panel().at(0, -0.25));
    }
}

}  // namespace cizora
