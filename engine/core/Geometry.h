#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A place or a displacement in points. y runs up.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    double width = 0;
    double height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(double x, double y) const { return {width * x, height * y}; }
    constexpr Vec2 centre() const { return at(0.5, 0.5); }
    /// These fractions of the width and the height.
    constexpr Size part(double x, double y) const { return {width * x, height * y}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// A rectangle by its lower-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    friend constexpr bool operator==(Rect, Rect) = default;
};

/// A scaling followed by a shift. Nothing in the engine rotates.
struct Transform {
    Vec2 scale{1, 1};
    Vec2 shift;

    constexpr Vec2 apply(Vec2 p) const { return {p.x * scale.x + shift.x, p.y * scale.y + shift.y}; }
    constexpr Vec2 undo(Vec2 p) const { return {(p.x - shift.x) / scale.x, (p.y - shift.y) / scale.y}; }

    Rect apply(Rect r) const {
        const Vec2 a = apply(Vec2{r.x, r.y});
        const Vec2 b = apply(Vec2{r.right(), r.top()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    /// `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.shift)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace engine
