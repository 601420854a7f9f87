/*
 * Turns the rig's shown nodes into what a player could act on. The constructor finds the topmost
 * popup or guide, drops what was drawn before it, and gathers the enabled controls from the rest.
 */
#include "tests/monkey/Sight.h"

#include <cxxabi.h>

#include "engine/core/Handle.h"
#include "game/app/Modal.h"
#include "game/home/GameMain.h"
#include "game/jielong/GuideLayer.h"

namespace monkey {
namespace {

using engine::Node;

// The hand lies on the lower right corner of the hole.
constexpr engine::Vec2 kIntoTheHole{-20, 20};

bool isCover(const Node* node) {
    return dynamic_cast<const cizora::Modal*>(node) || dynamic_cast<const cizora::GuideLayer*>(node);
}

}  // namespace

Sight::Sight(const rig::Rig& rig) : uncovered(rig.shownNodes()) {
    if (const auto cover = std::find_if(uncovered.rbegin(), uncovered.rend(), isCover); cover != uncovered.rend()) {
        if (dynamic_cast<cizora::GuideLayer*>(*cover)) {
            guided = (*cover)->children().back()->screenBounds().centre() + kIntoTheHole;
        }
        // base() points one past the cover, so prev() leads back to it and the cover itself stays.
        // Of scene, button, popup, ok there remain popup, ok.
        uncovered.erase(uncovered.begin(), std::prev(cover.base()));
    }
    for (Node* node : uncovered) {
        // A home scene drawn beneath a cover has been erased by now.
        if (dynamic_cast<cizora::GameMain*>(node)) isHome = true;
        auto* control = dynamic_cast<engine::Control*>(node);
        if (control && control->isEnabled()) controls.push_back(control);
    }
}

std::string classOf(const Node& node) {
    // The demangler allocates with malloc, so the handle must release with free.
    const engine::Handle<char, std::free> plain(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
    const std::string name = plain.get();
    // Without a colon rfind() gives npos, and adding one wraps to 0: the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

std::string layersShown(const rig::Rig& rig) {
    std::string layers;
    for (const auto* layer : rig.all<engine::Layer>()) layers += " " + classOf(*layer);
    return layers;
}

}  // namespace monkey
