#pragma once

#include "game/jielong/RefillDialog.h"

namespace cizora {

class JLRainLayerDelegate {
public:
    virtual ~JLRainLayerDelegate() = default;
    /// The player has earned rain; adding it is the delegate's job.
    virtual void jlrainLayerGainRainSuccess() = 0;
};

/// Offers rain tokens.
class JLRainLayer final : public RefillDialog, public Created<JLRainLayer> {
public:
    /// The tokens that the dialog promises.
    static constexpr int kTokens = 3;
    /// The title for a player who asks for more before running out.
    static constexpr auto kAskedForTitle = "观看视频获得雨露";

    explicit JLRainLayer(JLRainLayerDelegate& delegate);
    void init();

    void updateTitle(const std::string& title) { title_->setText(title); }

private:
    void menuCreate();
    void refillEarned() override { delegate_.jlrainLayerGainRainSuccess(); }

    JLRainLayerDelegate& delegate_;
    std::shared_ptr<Label> title_;
};

}  // namespace cizora
