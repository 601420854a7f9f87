#include "bench/Windows.h"

#include <csignal>
#include <thread>

#include <fmt/core.h>

#include "bench/VirtualScreen.h"
#include "engine/storage/Files.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/GameMain.h"
#include "tests/rig/CrosswordPlayer.h"

namespace bench {
namespace {

using namespace cizora;

// What a change of scene sets going has ended by then.
constexpr auto kSettlingTime = 500ms;

/// What the real game is expected to show, and where to click in it.
struct Rehearsal {
    engine::Bitmap home;
    Vec2 startButton;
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
    const Vec2 button = game.findPicture("main_start_btn.png")->screenBounds().centre();
    rehearsal.startButton = Vec2{button.x, screen().height - button.y} * (window.width / screen().width);

    std::filesystem::copy(game.folder(), dataFolder);
    return rehearsal;
}

double timeLaunch(const VirtualScreen& screen, const rig::Words& command, int rounds) {
    std::vector<double> times;
    for (int round = 0; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        rig::Process program = screen.start(command);
        screen.awaitAnything();
        // The first start fills the caches, and does not count.
        if (round > 0) times.push_back(millisecondsSince(start));
        program.stop(SIGTERM);
        screen.awaitBlank();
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
    const rig::Process program = screen.start(command);
    screen.awaitAnything();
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

    const rig::Process program = screen.start(command);
    screen.awaitPicture(rehearsal.home);
    figures.homeCores = settledCores(program, effort);

    screen.click(rehearsal.startButton);
    screen.awaitPicture(rehearsal.crossword);
    figures.cores = settledCores(program, effort);
    figures.peakMegabytes = peakMegabytes(program.id());

    screen.minimise();
    figures.minimisedCores = settledCores(program, effort);
    return figures;
}

}  // namespace bench
