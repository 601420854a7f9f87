#pragma once

#include <random>

#include "game/app/Singleton.h"
#include "game/jielong/CrosswordPuzzle.h"
#include "game/jielong/LevelManager.h"

namespace cizora {

/// The crossword mode's current level and grade.
class GameManager final : public LevelManager, public Singleton<GameManager> {
public:
    GameManager();

    const ChengyuLevelItemList& getCurrLevelItemList() const { return items_; }
    /// With its candidates shuffled.
    const CrosswordPuzzle& getPuzzle() const { return puzzle_; }

    /// Looks up the grade of the current level. Nothing else changes the grade, so that a promotion can be noticed.
    void setJLGradeInfo();
    const GradeInfo& getGradeInfo() const { return grade_; }

private:
    int countLevels() const override;
    void loadLevel(int level) override;

    ChengyuLevelItemList items_;
    CrosswordPuzzle puzzle_;
    GradeInfo grade_;
    // Never seeded: the order only has to hide the answers.
    std::minstd_rand shuffler_;
};

}  // namespace cizora
