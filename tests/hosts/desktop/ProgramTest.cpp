/*
 * Starts the built program as a separate process and judges it by its exit status, its output and
 * the files it leaves. A test gives it a nearly empty environment and a temporary home, then waits
 * for it to end, or waits for certain words in its output and sends a signal. The reading of flags
 * is tested within this process.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "hosts/desktop/CommandLine.h"
#include "tests/rig/Eventually.h"
#include "tests/rig/Process.h"

namespace cizora::desktop {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using rig::Process;
using rig::Words;

// SDL's dummy driver opens a window without a display, and the second setting has it drawn without
// 3D acceleration.
const Words kUnseenWindow{"SDL_VIDEODRIVER=dummy", "SDL_FRAMEBUFFER_ACCELERATION=0"};

class Program : public Test {
protected:
    /// With no display and no sound card, and with `before` between the environment and the program.
    Process start(const Words& flags, const Words& before = {}) const {
        // With -i the environment is cleared, DISPLAY included, and -C / moves to the root folder,
        // so the program cannot find its assets through the current folder.
        Words command{"env", "-i", "-C", "/", "SDL_AUDIODRIVER=none", "HOME=" + home.path().string()};
        // To env, words with an = are variables and the first one without is the command, so
        // before may end in a wrapper such as prlimit, which then runs the program.
        command.insert(command.end(), before.begin(), before.end());
        command.push_back(program);
        command.insert(command.end(), flags.begin(), flags.end());
        return Process(command);
    }

    static void expectRefusal(Process game, const std::string& reason) {
        EXPECT_THAT(game.wait(), AnyOf(1, 2));
        // MatchesRegex has to match the whole output, so a second line fails the test.
        EXPECT_THAT(game.output(), AllOf(MatchesRegex("cizora: [^\n]+\n"), HasSubstr(reason)));
    }
    static bool says(const Process& game, std::string_view words) {
        return rig::eventually([&] { return game.output().find(words) != std::string::npos; });
    }

    rig::TemporaryFolder home;
    fs::path program = engine::programFolder() / "cizora";
};

TEST(Flags, AreRead) {
    const std::array arguments{"cizora",     "--cash", "--size", "540x1200", "--server=http://[::1]:80/",
                               "--data-dir", "a b"};
    const CommandLine line = parseCommandLine(arguments);
    EXPECT_TRUE(line.cash);
    EXPECT_EQ(line.windowSize, (engine::PixelSize{540, 1200}));
    // The final slash is dropped, and the colons inside the brackets of the IPv6 address do not
    // pass for the one before the port.
    EXPECT_EQ(line.server, "http://[::1]:80");
    EXPECT_EQ(line.dataFolder, "a b");
    EXPECT_FALSE(parseCommandLine(std::array{"cizora", "--data-dir=a"}).cash);
}

TEST_F(Program, HelpAndVersionNeedNoDisplayAndWriteNoFile) {
    for (const auto& [flag, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Cizora 2."}}) {
        Process game = start({flag});
        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.output(), HasSubstr(answer));
    }
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(Program, WhatStopsItFromStartingIsSaidInOneLine) {
    const std::vector<std::pair<Words, std::string>> cases{
        {{"--fly"}, "fly"},
        {{"stray"}, "stray"},
        {{"--size"}, "size"},
        {{"--size", "540"}, "WxH"},
        {{"--size", "0x960"}, "WxH"},
        {{"--size", "540x960x"}, "WxH"},
        {{"--size", "540x99999999999"}, "WxH"},
        {{"--size", "200x8000"}, "times"},
        {{"--server", "localhost:80"}, "http://HOST:PORT"},
        {{"--server", "http://localhost:99999"}, "http://HOST:PORT"},
        {{"--server", "http://localhost/api"}, "http://HOST:PORT"},
        {{"--data-dir", "/dev/null/cizora"}, "player's files"},
        {{"--data-dir", ""}, "player's files"},
        {{}, "no display"},
    };
    for (const auto& [flags, reason] : cases) {
        SCOPED_TRACE(PrintToString(flags));
        // No case is given a display, so a reason other than "no display" shows that its check
        // comes first.
        expectRefusal(start(flags), reason);
    }

    fs::copy_file(program, home.path() / "cizora");
    program = home.path() / "cizora";
    // The copy has no assets beside it, and this is reported before the lack of a display.
    expectRefusal(start({}), "assets are missing");
}

TEST_F(Program, KeepsItsFolderPrivateAndToItselfAndQuitsOnASignal) {
    const fs::path folder = home.path() / "data/cizora";
    Words environment = kUnseenWindow;
    environment.push_back("XDG_DATA_HOME=" + folder.parent_path().string());
    Process game = start({}, environment);
    // The first game must be up, and hold the folder, before the second one tries it.
    ASSERT_TRUE(says(game, "playing without sound")) << game.output();

    expectRefusal(start({"--data-dir", folder}, kUnseenWindow), "already running");
    EXPECT_EQ(game.stop(SIGINT), 0) << game.output();

    EXPECT_TRUE(fs::exists(folder / "standin"));
    for (const auto& entry : fs::recursive_directory_iterator(folder.parent_path())) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
    }
}

TEST_F(Program, StartsWhereHardlyAnythingCanBeWritten) {
    Words before = kUnseenWindow;
    // Room for the log that this test reads, but for no database.
    before.insert(before.end(), {"/usr/bin/prlimit", "--fsize=4000"});
    // The limit is in bytes and holds for a single file, not for the sum of them.
    Process game = start({}, before);
    ASSERT_TRUE(says(game, "playing without sound")) << game.output();
    EXPECT_EQ(game.stop(SIGTERM), 0) << game.output();
}

}  // namespace
}  // namespace cizora::desktop
