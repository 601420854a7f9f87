#pragma once

union SDL_Event;

namespace engine {

class SdlDisplay;

/// Hands an event of the mouse or the keyboard to the stage: the left button is the finger. Others are ignored.
void dispatchInput(const SDL_Event& event, const SdlDisplay& window);

}  // namespace engine
