#pragma once

#include "engine/display/sdl/SdlDisplay.h"
#include "engine/http/Detours.h"

namespace cizora::desktop {

/// The window, with the game's links bent to where they lead on a desktop.
class GameWindow final : public engine::SdlDisplay {
public:
    using SdlDisplay::SdlDisplay;

    void setDetours(engine::Detours detours) { detours_ = std::move(detours); }
    void openUrl(const std::string& url) override;

private:
    engine::Detours detours_;
};

}  // namespace cizora::desktop
