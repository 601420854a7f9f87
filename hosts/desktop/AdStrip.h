#pragma once

#include <map>

#include "game/app/Look.h"

namespace cizora::desktop {

/// The placeholder of the ads that sit beside a screen: a strip along its lower edge. It takes no touches, and only
/// as much height as the screen's controls and texts leave free.
class AdStrip final : public engine::ColourLayer {
public:
    /// Of those that are asked for, the one that comes last here is shown.
    enum class Kind { SmallBanner, Banner, Feed };

    /// The one on the stage's overlay.
    static AdStrip& shared();
    AdStrip();

    void show(Kind kind, const std::string& network);
    void hide(Kind kind);

private:
    void fit();

    std::map<Kind, std::string> networks_;
    std::shared_ptr<Label> caption_;
};

}  // namespace cizora::desktop
