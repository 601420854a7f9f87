#pragma once

#include "engine/widgets/TableView.h"
#include "game/app/Look.h"

namespace cizora {

/// Adds a panel that hangs from `top`, and over it a table of which `rows` rows fill it.
inline std::shared_ptr<engine::TableView> addListPanel(Node& parent, std::string_view panelPicture, double top,
                                                       int rows, engine::TableSource source) {
    const auto panel = picture(panelPicture);
    parent.add(panel, {screen().width / 2, top - panel->height() / 2});
    const auto table = std::make_shared<engine::TableView>(panel->size(), panel->height() / rows, std::move(source));
    return parent.add(table, panel->at(-0.5, -0.5), 1);
}

/// Adds the line along the foot of a row.
inline std::shared_ptr<Sprite> addDivider(Node& row, std::string_view name) {
    const auto line = picture(name);
    return row.add(line, {row.width() / 2, line->height() / 2});
}

}  // namespace cizora
