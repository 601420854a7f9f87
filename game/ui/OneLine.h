#pragma once

#include "game/app/Look.h"

namespace cizora {

/// Gives a label a text from outside, which may be anything: on one line, and ending in "…" if wider than `room`.
void setOneLine(Label& label, std::string_view words, double room);

/// The label, with its text cut in the same way.
inline std::shared_ptr<Label> cutTo(double room, std::shared_ptr<Label> label) {
    setOneLine(*label, label->text(), room);
    return label;
}

}  // namespace cizora
