#pragma once

#include "game/app/Look.h"

namespace cizora {

/// A popup's panel, already in its place: centred, `drop` of its own heights below the top of the screen.
inline std::shared_ptr<Sprite> hangingPanel(std::string_view name, double drop) {
    auto panel = picture(name);
    panel->setPosition(screen().at(0.5, 1) - panel->size().at(0, drop));
    return panel;
}

/// A close button, already in its place in the panel's top-right corner. Add it beside the panel.
inline std::shared_ptr<Button> cornerButton(const Node& panel, Button::Handler close,
                                            std::string_view face = "public_close2_btn.png") {
    auto corner = button({face}, std::move(close));
    corner->setPosition(panel.at(0.5, 0.5) - corner->size().at(0.8, 0.8));
    return corner;
}

}  // namespace cizora
