/*
 * Declares the layer that owns the board and also acts as delegate to the board and to the popups
 * it opens. Each of them is handed `*this` and reports back through one of the overrides, which
 * are private and so are reached through the delegate interfaces.
 */
#pragma once

#include "game/jielong/AnswerTipLayer.h"
#include "game/jielong/CrosswordBoard.h"
#include "game/jielong/GradeAwardLayer.h"
#include "game/jielong/JLGradeLayer.h"
#include "game/jielong/JLSuccessLayer.h"

namespace cizora {

// Forward declarations are enough here, as the class holds these types only by reference or
// `shared_ptr`.
class CoinBubble;
class CrosswordTopBar;
class GameManager;
class LevelInterstitial;

/// Leads the player through the crossword levels: it sets up each board, and opens the guides, rewards and popups
/// that go with it.
class JLPlayGridLayer final : public engine::Layer,
                              public Created<JLPlayGridLayer>,
                              public CrosswordBoardDelegate,
                              public JLSuccessLayerDelegate,
                              public JLGradeLayerDelegate,
                              public AnswerTipLayerDelegate,
                              public GradeAwardLayerDelegate {
public:
    JLPlayGridLayer();
    void init();

    bool showsClearedScreen() const;

private:
    void initParams();
    void createBoard();
    // Stays true until `createBoard` puts an unsolved board in place.
    bool isLevelOver() const;
    void touchToReset();
    void touchToTip();
    void doAnswerTip();
    void answerTipLayerGainTipSuccess(int type) override;

    void crosswordBoardPlaced(const Placement& placement) override;
    // The level and the number of guides are checked in `showFirstLevelGuide`, so every touch may
    // call it.
    void crosswordBoardCandidateTouched() override { showFirstLevelGuide(); }
    void showReceiveCoin(int reward);
    void showFirstLevelGuide();
    void showWrongIdiomGuide();
    void showGameGuide(const Node& target);

    void toSuccessTimer();
    void jlsuccessLayerNextLevel() override;
    void toGameAllPass();
    void toGameGrade();
    void jlgradeLayerPlayagain() override;
    void jlgradeLayerContine() override;
    void gradeAwardLayerGainSuccess(int coins) override;

    GameManager& levels_;
    std::shared_ptr<CrosswordTopBar> topBar_;
    // Null until `init`, then replaced for each level and each reset; don't keep a pointer to it
    // across those calls.
    std::shared_ptr<CrosswordBoard> board_;
    std::shared_ptr<CoinBubble> bubble_;
    std::shared_ptr<LevelInterstitial> interstitial_;
    int guidesShown_ = 0;
};

}  // namespace cizora
