#pragma once

#include "game/app/Created.h"
#include "game/app/Listening.h"
#include "game/home/VisitPopups.h"
#include "game/jielong/JLRainLayer.h"
#include "game/jielong/JLRainScheduleUtil.h"
#include "game/net/HttpRequestUtilDelegate.h"

namespace cizora {

class CashTip;
class CoinHeader;
class GradeScroll;
class RainHeader;
class RedPaperRainButton;
class SoundPanel;

/// The home scene: what the player owns, and the doors to everything else. Every way home builds a new one.
class GameMain final : public engine::Layer,
                       public Created<GameMain>,
                       private JLRainScheduleUtilDelegate,
                       private JLRainLayerDelegate,
                       private HttpRequestUtilDelegate {
public:
    void init();

private:
    void spriteCreate();
    void menuCreate();
    void menuCreateBtn();
    void createGarden();
    void createHeader();
    void createPlayButtons();
    void createCornerButtons();

    /// The coins, the rain and the grade.
    void updateValue();
    /// Those, and all that depends on the balance or the switches.
    void updateUIStatus();

    void touchStartGame();
    void toSetting();
    void getRainTouchDown();
    JLRainLayer& offerRain();
    void addRainNum(int count, Vec2 from);

    void jlRainScheduleRecoveryTimer(const std::string& countdown) override;
    void jlRainScheduleRecoveryNum(int count) override;
    void jlrainLayerGainRainSuccess() override;
    void dataRequestCompleted(const std::string& tag) override;

    void onEnter() override;
    void onExit() override;

    std::shared_ptr<CoinHeader> coins_;
    std::shared_ptr<RainHeader> rain_;
    std::shared_ptr<CashTip> cashTip_;
    std::shared_ptr<GradeScroll> grade_;
    std::shared_ptr<MenuItem> start_;
    std::shared_ptr<SoundPanel> soundPanel_;
    std::shared_ptr<RedPaperRainButton> redPaperRain_;
    std::unique_ptr<VisitPopups> visitPopups_;
    Listening replies_;
    Listening refill_;
};

}  // namespace cizora
