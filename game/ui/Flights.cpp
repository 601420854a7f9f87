/*
 * Animates coins and rain drops from one place to another, as sprites that remove themselves on
 * arrival. Every flight is a sequence of actions started at once, with waits that spread the
 * sprites out in time. The callback for the landing hangs on the last sprite alone, so it runs
 * once per flight.
 */
#include "game/ui/Flights.h"

#include <array>

#include <fmt/core.h>

#include "game/app/GameCommentUtil.h"

namespace cizora {
namespace {

/// Where a stream of coins starts its arc, in sizes of the source from its centre, and how the arc leans.
struct Stream {
    Vec2 offset;
    double angle;
};

// The two streams on the left lean one way and the two on the right the other.
constexpr std::array<Stream, 4> kStreams{
    {{{-1.2, 0.4}, 120}, {{-0.6, 0.2}, 120}, {{0.6, 0.2}, -80}, {{1.2, 0.4}, -80}}};
constexpr int kWaves = 5;
constexpr Seconds kGap = 0.2s;
constexpr double kArcHeight = 0.3;
constexpr double kDropScale = 0.66;

engine::Action callIfSet(const std::function<void()>& callback) {
    // Calling an empty std::function would throw, so a wait of no length takes its place in the
    // sequence.
    return callback ? act::call(callback) : act::wait(0s);
}

void flyDrop(Node& layer, Seconds delay, Vec2 from, Vec2 to, int z, const std::function<void()>& landed) {
    const auto drop = layer.add(picture("main_rain.png"), from, z);
    drop->setScale(kDropScale);
    drop->run(
        act::sequence({act::wait(delay), act::moveTo(1s, to), act::wait(0.3s), act::removeSelf(), callIfSet(landed)}));
}

}  // namespace

void flyCoins(Node& popup, const Node& source, const CoinFlight& flight) {
    for (std::size_t stream = 0; stream < kStreams.size(); ++stream) {
        const auto [offset, angle] = kStreams[stream];
        const Vec2 start = source.at(offset.x, offset.y);
        // The arc grows with the way to go: over a distance of 500 it is 150 high.
        const double height = kArcHeight * distance(start, flight.target);
        const auto arc = GameCommentUtil::createParabola(0.6s, start, flight.target, height, angle);
        for (int wave = 0; wave < kWaves; ++wave) {
            // The coin of stream 3 in wave 4. It leaves after 0.8 s, bursts out for 0.1 s and
            // flies for 0.6 s, so `landed` runs at about 1.5 s.
            const bool isLast = stream + 1 == kStreams.size() && wave + 1 == kWaves;
            const auto coin =
                popup.add(picture(fmt::format("public_coin_side_{}.png", stream)), source.position(), kPopupZ);
            // All twenty are stacked on the source from the start, so each stays hidden until its
            // wave.
            coin->setVisible(false);
            coin->run(act::sequence({act::wait(wave * kGap), act::show(), callIfSet(flight.eachLeaves),
                                     act::moveTo(0.1s, start), arc, act::removeSelf(),
                                     callIfSet(isLast ? flight.landed : nullptr)}));
        }
    }
}

void pulse(Node& node, Seconds eachWay) {
    // Ends at scale 1 whatever the scale was before, so it suits only nodes that are normally
    // drawn at 1.
    node.run(act::sequence({act::scaleTo(eachWay, 1.2), act::scaleTo(eachWay, 1)}));
}

void flyRainDrops(Node& layer, int count, Vec2 from, Vec2 to, const std::function<void()>& landed) {
    // Counting from 1 delays even the first drop by 0.2 s. Of three drops the last leaves at 0.6
    // s, arrives at 1.6 s and calls `landed` at 1.9 s.
    for (int drop = 1; drop <= count; ++drop)
        flyDrop(layer, drop * kGap, from, to, 0, drop == count ? landed : nullptr);
}

void flySpentDrop(Node& layer, Vec2 from, Vec2 to, int z, const std::function<void()>& landed) {
    flyDrop(layer, 0s, from, to, z, landed);
}

}  // namespace cizora
