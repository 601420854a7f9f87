#pragma once

#include "game/cai/CaiWordBoxButton.h"
#include "game/cai/PictureQuiz.h"

namespace cizora {

class BoxCursor;

class PictureBoardDelegate {
public:
    virtual ~PictureBoardDelegate() = default;
    /// A box has taken a character, and the board already shows what came of it.
    virtual void pictureBoardPlaced() = 0;
    /// Follows the placement, when the player chose the character.
    virtual void pictureBoardCandidateTouched() = 0;
};

/// The answer boxes, the candidates and the cursor of one picture level. Add it at the origin of its screen.
class PictureBoard final : public Node {
public:
    PictureBoard(PictureQuiz quiz, PictureBoardDelegate& delegate);

    /// The y of the answer boxes, from which the rest of the screen is laid out.
    static double answerRow();

    const PictureQuiz& quiz() const { return quiz_; }
    const CaiWordBoxButton& box(std::size_t index) const { return *boxes_.at(index); }
    const CaiWordBoxButton& candidate(std::size_t index) const { return *candidates_.at(index); }

    void reset();
    // False when there was nothing to place, or to take away.
    bool doAnswerTip();
    bool dofilterSelectBox();

private:
    void createResultBox(Size size);
    void createSelectBox(Size size);
    void boxTouchDown(std::size_t index);
    void selectBoxTouchDown(std::size_t index);

    void showQuiz();
    void showBoxes();
    void showCursor();

    PictureQuiz quiz_;
    PictureBoardDelegate& delegate_;
    std::vector<std::shared_ptr<CaiWordBoxButton>> boxes_;
    std::vector<std::shared_ptr<CaiWordBoxButton>> candidates_;
    std::shared_ptr<BoxCursor> cursor_;
    std::shared_ptr<CaiWordBoxButton> checked_;
};

}  // namespace cizora
