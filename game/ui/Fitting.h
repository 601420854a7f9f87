#pragma once

#include "game/app/Look.h"

// The server's texts and numbers can be of any length: these keep them in the room that a screen has for them.
namespace cizora {

/// Scales the node down, never up, until it is no larger than `room`.
void shrinkToFit(Node& node, Size room);

inline void shrinkToWidth(Node& node, double room) {
    shrinkToFit(node, {room, screen().height});
}

/// Whether a line that is too long may be drawn smaller before it is cut short.
enum class Fit { ShrinkThenCut, Cut };

/// Shows any words on one line no wider than `room`, ending in "…" if they must. The label's `bounds()` then tell
/// the room that it takes.
void setFittedText(Label& label, std::string_view words, double room, Fit fit = Fit::ShrinkThenCut);

/// The label, after `setFittedText` with its own words.
std::shared_ptr<Label> fitted(std::shared_ptr<Label> label, double room, Fit fit = Fit::ShrinkThenCut);

/// The wrapped label itself or, if it is taller than `room`, a view that tall in which it scrolls. Either is placed
/// by its centre.
std::shared_ptr<Node> withinHeight(const std::shared_ptr<Label>& label, double room);

}  // namespace cizora
