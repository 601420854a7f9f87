/*
 * Builds the closures that change a node over time. Lasting effects come from `tween`, which hands
 * a setter the progress so far; immediate ones come from `instant`, which gives all its time back.
 * The time left when one action ends is what joins them: `sequence` and `forever` pass it to the
 * next step within the same frame, so the steps do not drift. Progress lives inside the closures,
 * so running one again from the beginning takes a copy made before its first call.
 */
#include "engine/scene/Action.h"

#include "engine/widgets/Sprite.h"

namespace engine::act {
namespace {

using Outcome = std::optional<Seconds>;

/// Calls `apply(node, start, progress)` as progress runs to 1; `start` is what `read` gave at the beginning.
template <class Read, class Apply>
Action tween(Seconds duration, Read read, Apply apply) {
    // Stays empty until the first call, so the start is read when the action begins, not when it
    // is built. A move within a sequence thus sets out from where the step before left the node.
    std::optional<std::invoke_result_t<Read, Node&>> start;
    return [=, passed = Seconds::zero()](Node& node, Seconds elapsed) mutable -> Outcome {
        if (!start) start = std::invoke(read, node);
        passed += elapsed;
        // A duration of zero is done on the first call, and the division below is then skipped.
        const bool done = passed + kTimeTolerance >= duration;
        apply(node, *start, done ? 1 : passed / duration);
        // With a duration of 1 s, 0.9 s passed and 0.3 s elapsed, 0.2 s is given back. The
        // tolerance can end the action a little early, and `max` keeps that from giving back
        // negative time.
        return done ? Outcome(std::max(passed - duration, Seconds::zero())) : std::nullopt;
    };
}

template <class Effect>
Action instant(Effect effect) {
    return [effect = std::move(effect)](Node& node, Seconds elapsed) -> Outcome {
        effect(node);
        // Even zero is a value here, so the action counts as done.
        return elapsed;
    };
}

Vec2 between(Vec2 from, Vec2 to, double t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

}  // namespace

Easing easeInOut(double rate) {
    // The two halves mirror each other and meet at 0.5. At rate 2, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Action moveTo(Seconds duration, Vec2 target) {
    return tween(duration, &Node::position,
                 [target](Node& node, Vec2 from, double t) { node.setPosition(between(from, target, t)); });
}

Action moveBy(Seconds duration, Vec2 offset) {
    // Counted from the start rather than added frame by frame, so of two such moves running at
    // once the one applied later wins.
    return tween(duration, &Node::position,
                 [offset](Node& node, Vec2 from, double t) { node.setPosition(from + offset * t); });
}

Action curveTo(Seconds duration, Vec2 control1, Vec2 control2, Vec2 target, Easing easing) {
    return tween(duration, &Node::position, [=, easing = std::move(easing)](Node& node, Vec2 from, double progress) {
        // The last progress of 1 goes through the easing too, so the node ends on the target only
        // if `easing(1)` is 1.
        const double t = easing(progress);
        const double u = 1 - t;
        node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         target * (t * t * t));
    });
}

Action jumpTo(Seconds duration, Vec2 target, double height, int jumps) {
    return tween(duration, &Node::position, [=](Node& node, Vec2 from, double t) {
        // The share of the current jump; the parabola below is 0 at both its ends and 1 in its
        // middle. With 2 jumps, t = 0.25 gives 0.5, the full height, and t = 1 gives 0, on the
        // target.
        const double hop = std::fmod(t * jumps, 1);
        node.setPosition(between(from, target, t) + Vec2{0, height * 4 * hop * (1 - hop)});
    });
}

Action scaleTo(Seconds duration, double scale) {
    return scaleTo(duration, Vec2{scale, scale});
}

Action scaleTo(Seconds duration, Vec2 scale) {
    return tween(duration, &Node::scale,
                 [scale](Node& node, Vec2 from, double t) { node.setScale(between(from, scale, t)); });
}

Action fadeTo(Seconds duration, int opacity) {
    return tween(duration, &Node::opacity, [opacity](Node& node, int from, double t) {
        // The cast drops the fraction: halfway from 0 to 255 is 127. The target must lie within 0
        // to 255.
        node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, opacity, t)));
    });
}

Action blink(Seconds duration, int blinks) {
    return tween(duration, &Node::isVisible, [blinks](Node& node, bool wasVisible, double t) {
        // Each blink hides the node for its first half and shows it for its second. The comparison
        // with 1 holds because `tween` passes exactly 1 at the end.
        node.setVisible(t == 1 ? wasVisible : std::fmod(t * blinks, 1) >= 0.5);
    });
}

Action frames(const std::vector<std::string>& pictures, Seconds each) {
    std::vector<Action> steps;
    for (const std::string& name : pictures) {
        // A node that is no sprite makes the cast throw `std::bad_cast`.
        steps.push_back(instant([name](Node& node) { dynamic_cast<Sprite&>(node).setPicture(name); }));
        steps.push_back(wait(each));
    }
    return sequence(std::move(steps));
}

Action wait(Seconds duration) {
    // `tween` needs something to read, so the tag is read and ignored; only its timekeeping is
    // wanted.
    return tween(duration, &Node::tag, [](Node&, int, double) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return [steps = std::move(steps), next = std::size_t{0}](Node& node, Seconds elapsed) mutable {
        Outcome left = elapsed;
        // Several short steps may finish in one call. A step that goes on leaves `left` empty and
        // is called again next time. Without steps, or once all are done, the elapsed time comes
        // straight back.
        while (left && next < steps.size()) {
            left = steps[next](node, *left);
            if (left) ++next;
        }
        return left;
    };
}

Action forever(Action action) {
    Action round = action;
    // `action` is never run itself; it is the unused copy from which each new round is made. With
    // rounds of 0.2 s and 0.5 s elapsed, two rounds finish and the third receives 0.1 s. The
    // answer is always empty, so only stopping the node's actions ends it.
    return [action = std::move(action), round = std::move(round)](Node& node, Seconds elapsed) mutable -> Outcome {
        for (Outcome left = round(node, elapsed); left; left = round(node, elapsed)) {
            round = action;
            // A round that took no time would otherwise never let the frame end.
            if (*left >= elapsed || !node.isRunning()) break;
            elapsed = *left;
        }
        return std::nullopt;
    };
}

}  // namespace engine::act
