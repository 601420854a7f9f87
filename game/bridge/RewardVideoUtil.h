#pragma once

#include "game/app/Listening.h"
#include "game/app/Singleton.h"
#include "game/bridge/FixedSwitches.h"
#include "game/bridge/FullScreenAdAdapter.h"
#include "game/bridge/MusicPause.h"
#include "game/bridge/NetworkTurn.h"
#include "game/bridge/RemoteSwitches.h"

namespace cizora {

class RewardVideoUtilDelegate {
public:
    virtual ~RewardVideoUtilDelegate() = default;

    virtual void rewardVideoWillShow() {}
    /// The reward is earned when both are true. It may come without a will-show, when there was no video to show.
    virtual void rewardVideoFinished(bool watched, bool rewarded) = 0;
};

/// Shows reward videos from the network whose turn it is, and answers for the game's switches.
class RewardVideoUtil : public Singleton<RewardVideoUtil>,
                        public ListenerSlot<RewardVideoUtilDelegate>,
                        private FullScreenAdDelegate {
public:
    /// Preloads the first video.
    void initPlatform();
    /// Preloads the next video.
    void requestVideoReward();
    void showVideoReward();

    /// For the host, before the game is launched.
    void setFixedSwitches(const FixedSwitches& switches) { fixed_ = switches; }
    bool isOpenCash() const { return fixed_.cash; }
    bool isOpenCashBtn() const { return fixed_.cashBtn; }
    bool isOpenSpendCoin() const { return fixed_.spendCoin; }
    bool isOpenShareCoin() const { return fixed_.shareCoin; }

    /// Loads the remote switches, which all read as absent until then, and tells the Java side about splash ads.
    void initAppConfigInfo();

    bool isOpenBuBanner() const { return remote_.isOn("open_bud_banner"); }
    bool isOpenGDTBanner() const { return remote_.isOn("open_gdt_banner"); }
    bool isOpenBuSmallBanner() const { return remote_.isOn("open_bud_small_banner"); }
    bool isOpenGDTSmallBanner() const { return remote_.isOn("open_gdt_small_banner"); }
    bool isOpenBuFlow() const { return remote_.isOn("open_bud_flow"); }
    bool isOpenGDTFlow() const { return remote_.isOn("open_gdt_flow"); }
    bool isOpenCaiLevelFlow() const { return remote_.isOn("open_cailevel_flow"); }
    bool isOpenJlLevelFlow() const { return remote_.isOn("open_jllevel_flow"); }
    bool isOpenSignFlow() const { return remote_.isOn("open_sign_flow"); }
    bool isOpenRainAdd() const { return remote_.isOn("open_rainadd"); }
    bool isOpenCoinDouble() const { return remote_.isOn("open_coindouble"); }

    // As the server gives them: zero and negative values are passed on. The timers are in seconds.
    int getRainnumRecoveryTimer() const { return remote_.number("rain_recovery_timer").value_or(180); }
    int getGoldcoinRecoveryTimer() const { return remote_.number("goldcoin_recovery_timer").value_or(240); }
    int getNewUserGoldCoin() const { return remote_.number("newuser_goldcoin").value_or(500); }
    int getMaxVideoCount() const { return remote_.number("max_videocount").value_or(25); }

    // The daily caps. A video is counted after it is watched, so a cap of N lets N + 1 through.
    bool isShowRewardVideo() const;
    bool isOpenMainRewardVideo() const;
    bool isOpenRedPaperRainVideo() const;

private:
    void adWillShow() override;
    void adFinished(bool rewarded) override;
    void deliverOutcome(bool rewarded);

    int getRewardvideoMod() const;
    void setMaxMod();
    NetworkTurn turn() const;
    bool serves(const char* flagKey, const char* slotKey) const;
    bool isShowBu() const;
    bool isShowGDT() const;
    FullScreenAdAdapter& nextNetwork() const;
    bool isWithinCap(const char* key, int count) const;

    FixedSwitches fixed_;
    RemoteSwitches remote_;
    MusicPause musicPause_;
    int maxMod_ = 0;  ///< The length of the networks' turn.
};

}  // namespace cizora
