/*
 * Declares the draw screen as the one place where its popups, the rain refill and the server's
 * replies meet. The touch handlers start draws, and the delegate overrides receive what comes back
 * later. The widgets are made in init and stay null until then, so init must come before the layer
 * is entered. The schedule and server delegates are private bases, so only this class can register
 * itself with them.
 */
#pragma once

#include "game/home/luckdraw/LuckdrawAwardLayer.h"
#include "game/home/luckdraw/LuckdrawGrid.h"
#include "game/jielong/JLRainLayer.h"
#include "game/jielong/JLRainScheduleUtil.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/CoinHeader.h"
#include "game/ui/NoticeTicker.h"
#include "game/ui/RainHeader.h"
#include "game/ui/VideoOffer.h"

namespace cizora {

/// The lucky draw, which takes the home scene's place. A prize counts only once it is collected in its popup, so
/// going home during a draw loses it.
class Luckdraw final : public engine::Layer,
                       public Created<Luckdraw>,
                       public JLRainLayerDelegate,
                       public LuckdrawAwardLayerDelegate,
                       private JLRainScheduleUtilDelegate,
                       private HttpRequestUtilDelegate {
public:
    void init();

private:
    void onEnter() override;
    void onExit() override;

    void menuCreate();
    void createDrawButtons();
    void createRules();
    void menuHeaderCreate();
    void updateValue();

    void freeTouchDown();
    void watchTouchDown();
    void spendTouchDown();
    void fuTouchDown();
    void getRainTouchDown();
    void touchToPrizeWin();

    // Covers the time from opening a video to the end of the spin, so that a second draw cannot be
    // started or paid for meanwhile. It needs the grid and the video offer, which init creates.
    bool isDrawing() const { return grid_->isSpinning() || video_->isUnderWay(); }
    void doFreeDraw(LuckType type);
    void doLuckDraw(LuckType type);
    // Runs when the grid has stopped, with the cell that was picked before the spin.
    void doLuckDrawFinish(const PrizeCell& cell, LuckType type);
    void offerPrize(const LuckdrawPrize& prize);

    void luckdrawAwardLayerRain(const LuckdrawPrize& prize) override;
    void luckdrawAwardLayerGoldCoin(const LuckdrawPrize& prize) override;
    void jlrainLayerGainRainSuccess() override { gainRain(JLRainLayer::kTokens); }
    // The common path for tokens from a prize and from the rain popup: it stores them, then lets
    // the drops fly.
    void gainRain(int tokens);
    void jlRainScheduleRecoveryTimer(const std::string& countdown) override;
    void jlRainScheduleRecoveryNum(int added) override;
    void dataRequestCompletedForNoticeRecord(const NoticeList& list) override { notices_->setNotices(list); }

    std::shared_ptr<LuckdrawGrid> grid_;
    std::shared_ptr<NoticeTicker> notices_;
    // Takes turns with watch_ in the same place on the board.
    std::shared_ptr<Button> free_;
    std::shared_ptr<Label> freeLeft_;
    std::shared_ptr<Button> watch_;
    std::shared_ptr<CoinHeader> coinHeader_;
    std::shared_ptr<RainHeader> rainHeader_;
    std::shared_ptr<VideoOffer> video_;
    // Both registrations are held from onEnter to onExit, not for the layer's whole life.
    Listening refill_;
    Listening replies_;
};

}  // namespace cizora
