#pragma once

#include "game/app/Look.h"

// The server's texts and numbers can be of any length: these keep them in the room that a screen has for them.
namespace cizora {

/// Scales the node down, never up, until it is no wider than `room`.
inline void shrinkToWidth(Node& node, double room) {
    shrinkToFit(node, {room, screen().height});
}

/// Shows the words on one line no wider than `room`: smaller if that is enough, and otherwise cut short too.
/// The label's `bounds()` then tell the room that it takes.
void setFittedText(Label& label, const std::string& words, double room);

/// The label, after `setFittedText` with its own words.
std::shared_ptr<Label> fitted(std::shared_ptr<Label> label, double room);

/// The wrapped label itself or, if it is taller than `room`, a view that tall in which it scrolls. Either is placed
/// by its centre.
std::shared_ptr<Node> withinHeight(const std::shared_ptr<Label>& label, double room);

}  // namespace cizora
