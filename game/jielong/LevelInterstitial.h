#pragma once

#include "engine/scene/Node.h"
#include "game/bridge/InterstitialUtil.h"
#include "game/jielong/LevelManager.h"

namespace cizora {

/// The ad that follows some levels. It shows nothing itself; add it to the play screen, and it stops listening when
/// that screen leaves.
class LevelInterstitial final : public engine::Node, private InterstitialUtilDelegate {
public:
    explicit LevelInterstitial(const LevelManager& levels) : levels_(levels) {}

    // Both do nothing unless the current level is one that an ad follows.
    void prepare() const;
    void show();

private:
    bool isDue() const;
    void onExit() override { listening_.reset(); }

    const LevelManager& levels_;
    Listening listening_;
};

}  // namespace cizora
