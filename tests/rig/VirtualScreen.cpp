#include "tests/rig/VirtualScreen.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "tests/rig/Eventually.h"

namespace rig {
namespace {

constexpr auto kKnownLeaks = "known-leaks";

Words serverCommand(engine::PixelSize size, const std::filesystem::path& folder) {
    // Once it is ready, the server writes the number of the free display that it took into the file "display".
    constexpr auto kScript =
        R"(exec Xvfb -displayfd 3 -br -noreset -nolisten tcp -fbdir "$0" -screen 0 $1 3>"$0/display")";
    return {"sh", "-c", kScript, folder, fmt::format("{}x{}x24", size.width, size.height)};
}

}  // namespace

VirtualScreen::VirtualScreen(engine::PixelSize size) : size_(size), server_(serverCommand(size, folder_.path())) {
    const bool isReady = eventually([this] {
        display_ = engine::readFile(folder_.path() / "display").value_or("");
        return display_.ends_with('\n');
    });
    if (!isReady) throw std::runtime_error("Xvfb did not start: " + server_.output());
    display_.pop_back();
    // SDL talks to D-Bus under X11, and leaves that library's own tables to the end of the process.
    engine::writeFile(folder_.path() / kKnownLeaks, "leak:libdbus-1.so\n");
}

Process VirtualScreen::run(Words command) const {
    command.insert(command.begin(), {"env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DISPLAY=:" + display_,
                                     "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                     "LSAN_OPTIONS=suppressions=" + (folder_.path() / kKnownLeaks).string()});
    return Process(command);
}

engine::Bitmap VirtualScreen::lookAtBottom(int rows) const {
    // The file is the server's frame buffer: a header, and then the pixels as a bitmap has them.
    std::ifstream dump(folder_.path() / "Xvfb_screen0", std::ios::binary);
    engine::Bitmap part({size_.width, rows});
    const auto bytes = static_cast<std::streamsize>(part.byteCount());
    if (!dump.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(part.data()), bytes)) {
        throw std::runtime_error("cannot read Xvfb's screen");
    }
    return part;
}

void VirtualScreen::click(engine::PixelRect area) const {
    const std::string x = std::to_string(area.x + area.width / 2);
    const std::string y = std::to_string(area.y + area.height / 2);
    xdotool({"mousemove", x, y, "click", "1"});
}

void VirtualScreen::minimise(const Process& program) const {
    xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(program.id()), "--class", ".", "windowunmap"});
}

void VirtualScreen::xdotool(Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool = run(arguments);
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
}

}  // namespace rig
