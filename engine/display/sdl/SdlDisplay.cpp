/*
 * Opens a desktop window and copies finished frames into its surface, between bars where the
 * shapes differ. The constructor starts SDL's video system and settles the window's size and the
 * frame's shape; open() then creates the window. fitFrame() works out the frame's place and the
 * pixel density, on which present(), toFrame() and showKeyboard() depend. It also paints the bars,
 * which stay unseen until the next present() shows them together with a frame.
 */
#include "engine/display/sdl/SdlDisplay.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr PixelSize kPortrait{9, 16};
constexpr PixelSize kSmallestWindow{180, 180};
// The rest is for the title bar and some air.
constexpr double kShareOfScreen = 0.9;
constexpr Colour kBarColour{43, 33, 26};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
const char* videoDrivers() {
    // SDL tries the names in order, so X11 comes first in a Wayland session too, and Wayland
    // serves where X11 cannot start.
    return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Must run before SDL_InitSubSystem, which chooses the video driver by these hints.
void setHints() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The input method shows the syllables being composed; the game gets the finished text.
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
}

void askFor(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.multisamples);
}

PixelSize fittedToScreen() {
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The largest whole multiple of 9:16 that fits. For 1920 by 1080, the smaller of 213 and 67 is
    // 67, nine tenths of it is 60, and the window becomes 540 by 960. The scale never drops below
    // 180 / 9 = 20, which gives 180 by 320.
    const int unit = std::min(screen.w / kPortrait.width, screen.h / kPortrait.height);
    const int scale = std::max(static_cast<int>(unit * kShareOfScreen), kSmallestWindow.width / kPortrait.width);
    return {kPortrait.width * scale, kPortrait.height * scale};
}

/// Shares the bitmap's pixels, to be read only.
Surface viewOf(const Bitmap& bitmap, SDL_PixelFormatEnum format) {
    const auto [width, height] = bitmap.size();
    const int pixelBytes = sizeof(*bitmap.data());
    // SDL borrows these pixels and does not free them with the surface, so the bitmap must outlive
    // the view.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.data()), width, height,
                                                      pixelBytes * CHAR_BIT, width * pixelBytes, format));
}

}  // namespace

SdlDisplay::SdlDisplay(WindowOptions options) : options_(std::move(options)) {
    setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The message is copied first because SDL_Quit may clear it. A constructor that throws
        // gets no destructor call, so SDL is shut down here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error(fmt::format("no display to open a window on ({})", reason));
    }
    // The driver's name is known only once video has started, and the hint must be set before the
    // first SDL_GetWindowSurface, which could otherwise back the surface with a GL renderer.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (options_.size.empty()) options_.size = fittedToScreen();
    shape_ = options_.shapes ? nearestShape(options_.size, *options_.shapes) : options_.size;
}

SdlDisplay::~SdlDisplay() {
    SDL_Quit();
}

bool SdlDisplay::open(const std::string& title, const SurfaceFormat& format) {
    if (window_) return true;
    askFor(format);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.size.width,
                               options_.size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
    setIcon();
    // SDL may start with text input switched on; it stays off until a field asks for it.
    hideKeyboard();
    fitFrame();
    return !frame_.empty();
}

void SdlDisplay::setIcon() {
    // A missing or unreadable icon file ends up as empty bytes, which decode to nothing, and the
    // window keeps its default icon.
    if (const auto icon = decodeImage(readFile(options_.icon).value_or(""))) {
        SDL_SetWindowIcon(window_, viewOf(*icon, SDL_PIXELFORMAT_ARGB8888).get());
    }
}

void SdlDisplay::fitFrame() {
    // A resize makes the old surface invalid, so it is fetched anew each time and not kept in a
    // field.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A window 540 units wide with a surface of 1080 pixels has a density of 2.
    density_ = static_cast<double>(surface->w) / width;
    frame_ = letterbox(shape_, {surface->w, surface->h});
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kBarColour.red, kBarColour.green, kBarColour.blue));
    hasNewBars_ = true;
}

void SdlDisplay::present(const Bitmap& frame, std::span<const PixelRect> changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // Read as XRGB, the frame's alpha is ignored and its pixels are copied without blending.
    const Surface source = viewOf(frame, SDL_PIXELFORMAT_XRGB8888);
    std::vector<SDL_Rect> updated;
    for (const PixelRect& area : changed) {
        const SDL_Rect from{area.x, area.y, area.width, area.height};
        SDL_Rect to{frame_.x + area.x, frame_.y + area.y, area.width, area.height};
        // SDL writes the clipped rectangle back into `to`, so only what was really drawn is listed
        // for the update.
        SDL_BlitSurface(source.get(), &from, surface, &to);
        updated.push_back(to);
    }
    // The flag is cleared before restore() looks at it, so the whole surface is shown, bars
    // included, and not just the changed areas.
    if (std::exchange(hasNewBars_, false)) return restore();
    SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size()));
}

void SdlDisplay::restore() {
    // While new bars wait for their frame, the surface holds nothing but their colour, and showing
    // it would flash an empty window.
    if (!hasNewBars_) SDL_UpdateWindowSurface(window_);
}

Vec2 SdlDisplay::toFrame(int x, int y) const {
    // With density 2 and a frame 1000 pixels wide that starts at 100, x = 300 gives (600 - 100) /
    // 1000 = 0.5. Places on the bars give values below 0 or above 1. The frame must not be empty.
    return {(x * density_ - frame_.x) / frame_.width, (frame_.bottom() - y * density_) / frame_.height};
}

void SdlDisplay::showKeyboard(PixelRect field) {
    // SDL expects window units here, so surface pixels are divided by the density.
    const auto units = [this](int pixels) { return static_cast<int>(pixels / density_); };
    const SDL_Rect area{units(frame_.x + field.x), units(frame_.y + field.y), units(field.width), units(field.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void SdlDisplay::hideKeyboard() {
    SDL_StopTextInput();
}

void SdlDisplay::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log("cannot open a link: {}", SDL_GetError());
}

void SdlDisplay::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) log("cannot copy to the clipboard: {}", SDL_GetError());
}

std::string SdlDisplay::clipboard() const {
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

}  // namespace engine
