#pragma once

#include "game/app/Listening.h"
#include "game/app/Singleton.h"
#include "game/bridge/FullScreenAdAdapter.h"
#include "game/bridge/MusicPause.h"
#include "game/bridge/NetworkTurn.h"
#include "game/bridge/RemoteSwitches.h"

namespace cizora {

/// The music is paused for an interstitial only while somebody listens.
class InterstitialUtilDelegate {
public:
    virtual ~InterstitialUtilDelegate() = default;

    virtual void interstitialWillShow() {}
    virtual void interstitialFinished() {}
};

/// Shows the ad between two levels from the network whose turn it is.
class InterstitialUtil : public Singleton<InterstitialUtil>,
                         public ListenerSlot<InterstitialUtilDelegate>,
                         private FullScreenAdDelegate {
public:
    /// Preloads the next ad.
    void initInterstitial();
    void showInterstitial();

private:
    void adWillShow() override;
    void adFinished(bool rewarded) override;

    void setMaxMod();
    NetworkTurn turn() const;
    bool isShowBu() const;
    bool isShowGDT() const;

    /// Loaded once: the server's changes take effect at the next start.
    const RemoteSwitches remote_ = RemoteSwitches::load();
    MusicPause musicPause_;
    int maxMod_ = 2;  ///< The length of the networks' turn.
};

}  // namespace cizora
