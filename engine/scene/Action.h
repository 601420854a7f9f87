#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace engine {

class Node;

/// Something that a node does over time. Given the time that has passed, it answers nothing while it goes on, and
/// the time it did not need once it is done. A copy starts from where the original stands.
using Action = std::function<std::optional<Seconds>(Node&, Seconds)>;

namespace act {

/// Maps the share of the time that has passed to the share of the way.
using Easing = std::function<double(double)>;
Easing easeInOut(double rate);

Action moveTo(Seconds duration, Vec2 target);
Action moveBy(Seconds duration, Vec2 offset);
/// Along the cubic Bézier curve from where the node stands.
Action curveTo(Seconds duration, Vec2 control1, Vec2 control2, Vec2 target, Easing easing);
Action jumpTo(Seconds duration, Vec2 target, double height, int jumps);
Action scaleTo(Seconds duration, double scale);
Action scaleTo(Seconds duration, Vec2 scale);
Action fadeTo(Seconds duration, int opacity);
/// Leaves the node as visible as it found it.
Action blink(Seconds duration, int blinks);
/// Shows the pictures one after the other. For sprites only.
Action frames(const std::vector<std::string>& pictures, Seconds each);

Action wait(Seconds duration);
Action call(std::function<void()> callback);
Action show();
/// The steps that follow it at once in a sequence still run.
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action forever(Action action);

}  // namespace act
}  // namespace engine
