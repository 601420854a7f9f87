#include "hosts/desktop/AdStrip.h"

#include <array>

#include "engine/widgets/ScrollView.h"
#include "game/app/Modal.h"

namespace cizora::desktop {
namespace {

struct Look {
    const char* name;
    double height;
};

// In the order of `AdStrip::Kind`.
constexpr std::array<Look, 3> kLooks{{{"小横幅广告", 48}, {"横幅广告", 96}, {"信息流广告", 220}}};

constexpr int kStripTag = 1;
constexpr double kGap = 6;
constexpr double kCaptionSize = 20;
constexpr double kLeastHeight = 26;
constexpr Seconds kFitInterval = 0.1s;

bool mustStayClear(const Node& node) {
    // What fills the screen, to be touched anywhere, loses nothing to a strip that lets touches through.
    if (dynamic_cast<const engine::Control*>(&node)) return node.height() < screen().height;
    return dynamic_cast<const Label*>(&node) || dynamic_cast<const engine::ScrollView*>(&node);
}

/// What is left of `room`, measured from the lower edge of the screen, once the node is drawn.
double roomUnder(const Node& node, double room) {
    if (!node.isVisible()) return room;
    // Nothing drawn before a popup can be touched.
    if (const auto* popup = dynamic_cast<const Modal*>(&node); popup && popup->colour().alpha > 0) {
        room = screen().height;
    }
    if (mustStayClear(node)) return std::min(room, node.screenBounds().y - kGap);
    for (const auto& child : node.children()) room = roomUnder(*child, room);
    return room;
}

}  // namespace

AdStrip& AdStrip::shared() {
    if (auto* strip = stage().overlay().child<AdStrip>(kStripTag)) return *strip;
    return *stage().overlay().add(tagged(kStripTag, std::make_shared<AdStrip>()));
}

AdStrip::AdStrip() : ColourLayer(kDarkBrown.withAlpha(225)), caption_(add(text("", kCaptionSize, kCream))) {
    setVisible(false);
}

void AdStrip::show(Kind kind, const std::string& network) {
    networks_[kind] = network;
    // The screen that asks may not be the running one yet, and its popups come and go.
    timers().every("fit", kFitInterval, [this] { fit(); });
}

void AdStrip::hide(Kind kind) {
    if (networks_.erase(kind) > 0) setVisible(false);
    if (networks_.empty()) timers().cancelAll();
}

void AdStrip::fit() {
    const auto& [kind, network] = *networks_.rbegin();
    const Look& look = kLooks.at(static_cast<std::size_t>(kind));
    const Node* scene = stage().runningScene();
    const double room = scene ? std::min(look.height, roomUnder(*scene, look.height)) : 0;
    setVisible(room >= kLeastHeight);
    setSize({screen().width, room});
    caption_->setText(std::string(look.name) + " · 占位 · " + network);
    caption_->setPosition(size().centre());
}

}  // namespace cizora::desktop
