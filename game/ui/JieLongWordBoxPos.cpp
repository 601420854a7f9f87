/*
 * Turns a box's centre and size into whole numbers, dropping fractions toward zero, so 99.9
 * becomes 99.
 */
#include "game/ui/JieLongWordBoxPos.h"

#include "game/app/Saturating.h"

namespace cizora {

JieLongWordBoxPos JieLongWordBoxPos::at(engine::Vec2 centre, engine::Size size) {
    const auto whole = [](double points) { return saturate(static_cast<std::int64_t>(points)); };
    return {whole(centre.x), whole(centre.y), whole(size.width), whole(size.height)};
}

}  // namespace cizora
