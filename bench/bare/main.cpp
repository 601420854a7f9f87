// The yardstick: a window that does nothing but redraw one full-screen picture at 60 Hz, the way SDL does by default.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Whole microseconds: 16666.
constexpr std::chrono::microseconds kFrameInterval{1'000'000 / 60};

void redrawUntilClosed(SDL_Renderer* renderer, SDL_Texture* picture) {
    auto nextFrame = std::chrono::steady_clock::now();
    // The check also pumps SDL's events. SDL turns SIGTERM into a quit request, so a terminated
    // program leaves the loop and shuts down in order.
    while (!SDL_QuitRequested()) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // Frames keep to a fixed schedule, but one that is overdue starts it afresh. If the next
        // was due at 100 ms and it is now 130, drawing goes on at once, without a burst to catch
        // up on missed frames.
        nextFrame = std::max(nextFrame + kFrameInterval, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: cizora-bare-window PICTURE\n", stderr);
        return EXIT_FAILURE;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    const bool isOpen =
        SDL_Init(SDL_INIT_VIDEO) == 0 && SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) == 0;
    // Null if any stage failed; it then selects the error message and the exit code.
    SDL_Texture* picture = isOpen ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (picture) {
        redrawUntilClosed(renderer, picture);
    } else {
        std::fprintf(stderr, "cizora-bare-window: %s\n", SDL_GetError());
    }
    SDL_Quit();
    return picture ? EXIT_SUCCESS : EXIT_FAILURE;
}
