#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The scroll that bears the player's grade.
class GradeScroll final : public Sprite {
public:
    GradeScroll();

    /// Shows the grade of the crossword level that the player has reached.
    void updateValue();

private:
    std::shared_ptr<Label> number_;
    std::shared_ptr<Label> name_;
};

}  // namespace cizora
