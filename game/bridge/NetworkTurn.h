#pragma once

#include <optional>

namespace cizora {

/// The round in which the two ad networks share one kind of ad. Positions count from 1.
struct NetworkTurn {
    int position;
    int length;

    /// Whether a network that is given this slot serves the next ad.
    bool isAt(std::optional<int> slot) const { return slot == position && isWithin(); }
    int nextPosition() const { return isWithin() && position < length ? position + 1 : 1; }

private:
    bool isWithin() const { return position >= 1 && position <= length; }
};

}  // namespace cizora
