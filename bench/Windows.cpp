#include "bench/Windows.h"

#include <csignal>
#include <thread>

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "game/home/GameMain.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/rig/Eventually.h"
#include "tests/rig/VirtualScreen.h"

namespace bench {
namespace {

using namespace cizora;
using rig::VirtualScreen;

// What a change of scene sets going has ended by then.
constexpr auto kSettlingTime = 500ms;
// The rest of a screen may be moving, or shuffled.
constexpr double kLeastLikeness = 0.7;

/// The share of their pixels in which two pictures of one size agree, alpha aside.
double likeness(const engine::Bitmap& one, const engine::Bitmap& other) {
    constexpr std::uint32_t kColourBits = 0xFFFFFF;
    const int count = one.size().width * one.size().height;
    int alike = 0;
    for (int i = 0; i < count; ++i) alike += ((one.data()[i] ^ other.data()[i]) & kColourBits) == 0 ? 1 : 0;
    return 1.0 * alike / count;
}

void awaitPicture(const VirtualScreen& screen, const engine::Bitmap& picture) {
    if (!rig::eventually([&] { return likeness(screen.look(), picture) >= kLeastLikeness; })) {
        throw std::runtime_error("the window never showed what the rig did");
    }
}

enum class Lit { No, Yes };

/// The screen is watched from outside, so that both programs are timed alike.
void awaitScreen(const VirtualScreen& screen, Lit lit) {
    const auto isSo = [&] {
        const engine::Bitmap lastRow = screen.lookAtBottom(1);
        const bool isBlack = likeness(lastRow, engine::Bitmap(lastRow.size())) >= kLeastLikeness;
        return isBlack == (lit == Lit::No);
    };
    if (!rig::eventually(isSo, 1ms)) throw std::runtime_error(lit == Lit::Yes ? "no window came" : "a window stayed");
}

/// What the real game is expected to show, and where to click in it.
struct Rehearsal {
    engine::Bitmap home;
    engine::PixelRect startButton;
    engine::Bitmap crossword;
};

/// Leaves in `dataFolder` the files of a player who has come as far as the fullest board.
Rehearsal rehearse(engine::PixelSize window, const std::filesystem::path& dataFolder) {
    rig::GameRig game(window);
    rig::CrosswordPlayer player(game);
    Rehearsal rehearsal;
    game.boot();
    player.open(rig::CrosswordPlayer::fullestLevel());
    rehearsal.crossword = game.screenshot();

    game.showScene(GameMain::createScene());
    rehearsal.home = game.screenshot();
    const double pixelsPerPoint = window.width / screen().width;
    const Vec2 button = game.findPicture("main_start_btn.png")->screenBounds().centre() * pixelsPerPoint;
    rehearsal.startButton = {static_cast<int>(button.x), window.height - static_cast<int>(button.y)};

    std::filesystem::copy(game.folder(), dataFolder);
    return rehearsal;
}

double timeLaunch(const VirtualScreen& screen, const rig::Words& command, int rounds) {
    std::vector<double> times;
    for (int round = 0; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        rig::Process program = screen.run(command);
        awaitScreen(screen, Lit::Yes);
        // The first start fills the caches, and does not count.
        if (round > 0) times.push_back(millisecondsSince(start));
        program.stop(SIGTERM);
        awaitScreen(screen, Lit::No);
    }
    return median(times);
}

double settledCores(const rig::Process& program, const Effort& effort) {
    std::this_thread::sleep_for(kSettlingTime);
    return coresUsed(program.id(), effort.watch);
}

}  // namespace

WindowFigures measureBareWindow(const Effort& effort) {
    const rig::TemporaryFolder folder;
    const auto picture = folder.path() / "picture.png";
    rig::GameRig game;
    game.launch();
    game.savePng(picture);

    const VirtualScreen screen(rig::kNineBySixteen);
    const rig::Words command{engine::programFolder() / "cizora-bare-window", picture};
    WindowFigures figures{.launchMilliseconds = timeLaunch(screen, command, effort.rounds)};
    const rig::Process program = screen.run(command);
    awaitScreen(screen, Lit::Yes);
    figures.cores = settledCores(program, effort);
    figures.peakMegabytes = peakMegabytes(program.id());
    return figures;
}

GameFigures measureGame(engine::PixelSize window, const Effort& effort) {
    const rig::TemporaryFolder data;
    const Rehearsal rehearsal = rehearse(window, data.path());
    const VirtualScreen screen(window);
    const rig::Words command{engine::programFolder() / "cizora", "--data-dir", data.path(), "--size",
                             fmt::format("{}x{}", window.width, window.height)};
    GameFigures figures;
    figures.launchMilliseconds = timeLaunch(screen, command, effort.rounds);

    const rig::Process program = screen.run(command);
    awaitPicture(screen, rehearsal.home);
    figures.homeCores = settledCores(program, effort);

    screen.click(rehearsal.startButton);
    awaitPicture(screen, rehearsal.crossword);
    figures.cores = settledCores(program, effort);
    figures.peakMegabytes = peakMegabytes(program.id());

    screen.minimise(program);
    awaitScreen(screen, Lit::No);
    figures.minimisedCores = settledCores(program, effort);
    return figures;
}

}  // namespace bench
