#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen.
class Layer : public Node {
public:
    Layer();
};

/// What the stage runs, one at a time.
class Scene final : public Layer {};

/// A layer filled with one colour.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour colour) : colour_(colour) {}
    ColourLayer(Colour colour, Size size) : colour_(colour) { setSize(size); }

    Colour colour() const { return colour_; }

protected:
    void draw(const Canvas& canvas) const override;

private:
    Colour colour_;
};

/// An inverted clip: its children show everywhere but in the hole.
class HoleClip final : public Layer {
public:
    void setHole(Rect hole) { hole_ = hole; }

private:
    void drawChildren(const Canvas& canvas) const override;

    Rect hole_;
};

}  // namespace engine
