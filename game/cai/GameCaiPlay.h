/*
 * Declares the screen that joins the parts of a picture level: it holds the frame, the menu and
 * the board, and is told what happens in them through delegate interfaces. For a tap on a
 * candidate the board calls pictureBoardPlaced first, if a character was placed, and then
 * pictureBoardCandidateTouched. A character placed by a tip brings the first call alone.
 */
#pragma once

#include "game/cai/CaiSuccessLayer.h"
#include "game/cai/PictureBoard.h"
#include "game/jielong/AnswerTipLayer.h"
#include "game/jielong/JLGradeLayer.h"

namespace cizora {

class CaiGameManager;
class CoinBubble;
class LevelInterstitial;
class PictureFrame;
class PictureMenu;

/// The picture mode's screen. It leads the player through the levels: it sets up each board, and opens the guides,
/// rewards and popups that go with it.
class GameCaiPlay final : public engine::Layer,
                          public Created<GameCaiPlay>,
                          public PictureBoardDelegate,
                          public AnswerTipLayerDelegate,
                          public CaiSuccessLayerDelegate,
                          public JLGradeLayerDelegate {
public:
    GameCaiPlay();
    void init();

private:
    void initParams();
    bool isLevelOver() const;

    void touchToReset();
    void touchToTip();
    void touchTofilter();
    void answerTipLayerGainTipSuccess(int type) override;

    void pictureBoardPlaced() override;
    // Also runs for a tap that placed nothing, so the guide must not assume that a box was filled.
    void pictureBoardCandidateTouched() override { showFirstLevelGuide(); }
    void showReceiveCoin(int reward);

    void showFirstLevelGuide();
    void showWrongAnswerGuide();
    void showGameGuide(const Node& target);

    void toSuccessTimer();
    void caiSuccessLayerNextLevel() override;
    void toGameAllPass();
    void jlgradeLayerPlayagain() override;

    void onEnter() override;
    void onExit() override;

    CaiGameManager& levels_;
    std::shared_ptr<PictureFrame> frame_;
    std::shared_ptr<PictureMenu> menu_;
    // The board keeps its delegate as a plain reference, so the delegate has to outlive it.
    std::shared_ptr<PictureBoard> board_;
    std::shared_ptr<CoinBubble> bubble_;
    std::shared_ptr<LevelInterstitial> interstitial_;
    int guidesShown_ = 0;
};

}  // namespace cizora
