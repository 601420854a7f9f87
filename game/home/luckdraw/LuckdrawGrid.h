#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The lucky draw's board: the fu bar, the ring of prizes with its running highlight, and the fu award in the middle.
/// Add it at the origin of its screen.
class LuckdrawGrid final : public Node {
public:
    /// The board hangs beneath `title`. Both faces of the middle button call `fuTouched`.
    LuckdrawGrid(const Node& title, const Button::Handler& fuTouched);

    const Node& board() const { return *board_; }

    void showFu(int points);

    /// Runs the highlight round the ring and on to the cell, where it blinks; then calls `finished`.
    void spinTo(std::size_t cell, const std::function<void()>& finished);
    bool isSpinning() const { return spinning_; }

private:
    void createFuBar();
    void createCells(const Button::Handler& fuTouched);
    Vec2 getGridCellPos(std::size_t cell) const;

    std::shared_ptr<Sprite> board_;
    std::shared_ptr<Sprite> highlight_;
    std::shared_ptr<Sprite> fuTrack_;
    std::shared_ptr<Sprite> fuBar_;
    std::shared_ptr<Label> fuPoints_;
    std::shared_ptr<Button> fuLacking_;
    std::shared_ptr<Button> fuReady_;
    bool spinning_ = false;
};

}  // namespace cizora
