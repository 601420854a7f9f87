#pragma once

#include "game/data/ContentRecords.h"
#include "game/jielong/JLRainLayer.h"
#include "game/jielong/JLRainScheduleUtil.h"
#include "game/jielong/JLRedPaperLayer.h"
#include "game/ui/ClearedScreen.h"

namespace cizora {

class RainHeader;

class JLSuccessLayerDelegate {
public:
    virtual ~JLSuccessLayerDelegate() = default;
    /// The player has paid a rain token to go on, and the screen has removed itself.
    virtual void jlsuccessLayerNextLevel() = 0;
};

/// Covers the board when the current crossword level is solved: its idioms, its reward, and the ways on and home.
class JLSuccessLayer final : public ClearedScreen,
                             public Created<JLSuccessLayer>,
                             private JLRainScheduleUtilDelegate,
                             private JLRainLayerDelegate,
                             private JLRedPaperLayerDelegate {
public:
    explicit JLSuccessLayer(JLSuccessLayerDelegate& delegate);
    void init();

private:
    void menuCreate();
    void milestonesCreate();
    void chengyuItemCreate();
    // Each is true if it has a popup shown, now or in a moment.
    bool showCoinReward();
    bool showGameGuide();

    void grantClearingCoins();
    void toCoinTimer();
    void toRadPaperTimer();
    void toCommentTimer();
    void toEnjoyTimer();

    void chenyItemTouchDown(const ChengyuLevelItemInfo& item);
    void getRainTouchDown();
    void touchToHome() override;
    void toNextLevel() override;
    void payAndLeave();

    std::shared_ptr<JLRainLayer> openRainDialog();
    void updateValue();

    void jlRainScheduleRecoveryTimer(const std::string& countdown) override;
    void jlRainScheduleRecoveryNum(int added) override;
    void jlrainLayerGainRainSuccess() override;
    void jlredPaperLayerReceive() override { updateValue(); }

    void onEnter() override;
    void onExit() override;

    JLSuccessLayerDelegate& delegate_;
    int level_;
    std::shared_ptr<RainHeader> rain_;
    Listening refill_;
};

}  // namespace cizora
