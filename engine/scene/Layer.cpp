/*
 * Gives a new layer the stage's size of that moment, fills coloured layers, and draws a clip's
 * children once for each area around its hole.
 */
#include "engine/scene/Layer.h"

#include "engine/Runtime.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setSize(stage().size());
}

void ColourLayer::draw(const Canvas& canvas) const {
    canvas.fill(ownBounds(), colour_);
}

void HoleClip::drawChildren(const Canvas& canvas) const {
    for (const Canvas& side : canvas.around(hole_)) Layer::drawChildren(side);
}

}  // namespace engine
