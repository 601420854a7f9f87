/*
 * Makes two kinds of endless motion for menu items: one swaps pictures in turn, the other pulses
 * the scale.
 */
#include "game/home/LivelyItems.h"

namespace cizora {
namespace {

constexpr int kFrames = 4;
constexpr Seconds kFrameTime = 0.5s;
constexpr Seconds kBeat = 0.2s;

}  // namespace

std::shared_ptr<MenuItem> flipbookItem(const std::string& stem, Button::Handler handler) {
    auto item = menuItem({stem + "_1.png", stem + "_on.png"}, std::move(handler));
    std::vector<engine::Action> steps;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const std::string name = stem + "_" + std::to_string(frame) + ".png";
        // The raw pointer avoids a cycle: with a shared one, the item's own endless action would
        // keep the item alive.
        steps.push_back(act::call([item = item.get(), name] { item->setPicture(name); }));
        steps.push_back(act::wait(kFrameTime));
    }
    item->run(act::forever(act::sequence(std::move(steps))));
    return item;
}

engine::Action heartbeat(Vec2 scale, Seconds rest) {
    const auto beat = act::sequence({act::scaleTo(kBeat, scale), act::scaleTo(kBeat, 1)});
    // The two beats take 4 x 0.2 s = 0.8 s, and the rest is added to that.
    return act::forever(act::sequence({beat, beat, act::wait(rest)}));
}

}  // namespace cizora
