/*
 * Runs an Xvfb server and observes programs on it by reading its framebuffer from a file. The
 * constructor starts the server and learns its display number; start() hands that number to
 * programs through their environment. Waiting is done by polling sampled rows, while clicks and
 * unmapping go through xdotool, itself started on the same display.
 */
#include "bench/VirtualScreen.h"

#include <fstream>
#include <regex>
#include <thread>

#include <fmt/core.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameFile = "Xvfb_screen0";
constexpr std::uint32_t kColourBits = 0xFFFFFF;
constexpr int kRowsCompared = 24;
// The rest may be moving.
constexpr double kLeastLikeness = 0.7;

template <class Condition>
void await(std::string_view what, Condition condition) {
    // Polling each millisecond keeps the delay small next to the times measured; a condition still
    // false after 60 s throws.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(fmt::format("{} never came", what));
        std::this_thread::sleep_for(1ms);
    }
}

/// Xvfb prints the number of the free display that it has taken, once it is ready.
std::string displayOf(const rig::Process& server) {
    // The closing newline is required, so that a number read halfway, 9 of 99, is not taken for
    // the display.
    const std::regex numberLine("(^|\n)([0-9]+)\n");
    std::string output;
    std::smatch match;
    // The match points into output, which therefore lives outside the condition and is left alone
    // once matched.
    await("Xvfb's display", [&] { return std::regex_search(output = server.output(), match, numberLine); });
    return ":" + match.str(2);
}

}  // namespace

// Members are initialised in the order of their declaration: the folder must exist before the
// server writes into it, and the server must run before its display can be read.
VirtualScreen::VirtualScreen(engine::PixelSize size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.width, size.height), "-fbdir",
               folder_.path(), "-br", "-nocursor", "-noreset", "-nolisten", "tcp"}),
      display_(displayOf(server_)) {}

rig::Process VirtualScreen::start(const rig::Words& command) const {
    rig::Words words{"env", "DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    words.insert(words.end(), command.begin(), command.end());
    return rig::Process(words);
}

std::vector<std::uint32_t> VirtualScreen::row(int y) const {
    std::vector<std::uint32_t> pixels(size_.width);
    const auto rowBytes = static_cast<std::streamsize>(pixels.size() * sizeof(pixels[0]));
    // The file ends with the pixels.
    std::ifstream frame(folder_.path() / kFrameFile, std::ios::binary);
    // Counts back from the end, which skips the header whatever its length. At 540 x 960 a row is
    // 2160 bytes, so row 959 starts 2160 bytes before the end.
    frame.seekg((y - size_.height) * rowBytes, std::ios::end).read(reinterpret_cast<char*>(pixels.data()), rowBytes);
    return pixels;
}

bool VirtualScreen::resembles(const engine::Bitmap& picture) const {
    int alike = 0;
    for (int sample = 0; sample < kRowsCompared; ++sample) {
        // Spreads the samples evenly: with 960 rows, each 40th from 0 to 920. The picture must
        // have the size of the screen, as its rows are found by the screen's width.
        const std::ptrdiff_t y = sample * size_.height / kRowsCompared;
        const std::uint32_t* wanted = picture.data() + y * size_.width;
        for (const std::uint32_t pixel : row(static_cast<int>(y))) alike += ((pixel ^ *wanted++) & kColourBits) == 0;
    }
    return alike >= kLeastLikeness * kRowsCompared * size_.width;
}

void VirtualScreen::awaitPicture(const engine::Bitmap& picture) const {
    await("the expected screen", [&] { return resembles(picture); });
}

void VirtualScreen::awaitAnything() const {
    const auto isLit = [](std::uint32_t pixel) { return (pixel & kColourBits) != 0; };
    // The root window is black (-br), so a lit pixel in the bottom row comes from a program.
    await("the first frame", [&] { return std::ranges::any_of(row(size_.height - 1), isLit); });
}

void VirtualScreen::click(engine::Vec2 pixel) const {
    xdotool({"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1"});
}

void VirtualScreen::minimise() const {
    xdotool({"search", "--onlyvisible", "--class", "cizora", "windowunmap"});
    awaitBlank();
}

void VirtualScreen::xdotool(rig::Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    rig::Process tool = start(arguments);
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
}

}  // namespace bench
