/*
 * Turns SDL's mouse and keyboard events into calls on the stage and on the text field that has the
 * focus. Places in the window go through onStage() into stage points before the stage sees them.
 * Keys and typed text go to the focused field and are dropped while there is none.
 */
#include "engine/display/sdl/Input.h"

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/display/sdl/SdlDisplay.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

constexpr double kPointsPerNotch = 90;

Vec2 onStage(const SdlDisplay& window, int x, int y) {
    const Vec2 share = window.toFrame(x, y);
    return stage().size().at(share.x, share.y);
}

void pressOrRelease(const SDL_MouseButtonEvent& event, const SdlDisplay& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = onStage(window, event.x, event.y);
    // A release is passed on even over the bars, so that a touch that began in the frame can end
    // there.
    if (event.state == SDL_RELEASED) return stage().touchEnded(point);
    // The bars beside the frame are not part of the screen.
    if (Rect{0, 0, stage().size().width, stage().size().height}.contains(point)) stage().touchBegan(point);
}

void turnWheel(const SDL_MouseWheelEvent& event, const SdlDisplay& window) {
    // SDL counts a turn away from the user as positive; the sign is flipped, so one such notch
    // becomes -90 points.
    stage().turnWheel(onStage(window, event.mouseX, event.mouseY), -event.preciseY * kPointsPerNotch);
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// Printable characters are left out, because they arrive as SDL_TEXTINPUT and would otherwise be
// entered twice.
void pressKey(const SDL_Keysym& key, TextField& field, const SdlDisplay& window) {
    if (isPaste(key)) return field.insert(window.clipboard());
    if (key.sym == SDLK_BACKSPACE) return field.eraseLast();
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE) field.closeKeyboard();
}

}  // namespace

void dispatchInput(const SDL_Event& event, const SdlDisplay& window) {
    TextField* field = stage().focus();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return pressOrRelease(event.button, window);
        case SDL_MOUSEMOTION: return stage().touchMoved(onStage(window, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return turnWheel(event.wheel, window);
        case SDL_TEXTINPUT:
            if (field) field->insert(event.text.text);
            return;
        case SDL_KEYDOWN:
            if (field) pressKey(event.key.keysym, *field, window);
            return;
        default: return;
    }
}

}  // namespace engine
