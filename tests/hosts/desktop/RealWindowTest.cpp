#include <csignal>

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/jielong/CrosswordBoard.h"
#include "game/jielong/GameManager.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/rig/Eventually.h"
#include "tests/rig/GameTest.h"
#include "tests/rig/VirtualScreen.h"

namespace cizora {
namespace {

using engine::Bitmap;
using engine::PixelRect;

constexpr engine::PixelSize kWindow = rig::kNineBySixteen;
constexpr int kPatchSide = 40;
// Out of 255, and well under what tells two characters apart. What pulses is clicked when its beat comes round.
constexpr double kMostDifference = 6;

/// The middle of a node, in pixels of the window.
PixelRect patchOf(const Node& node) {
    const Vec2 centre = node.screenBounds().centre() * (kWindow.width / screen().width);
    return {static_cast<int>(centre.x) - kPatchSide / 2, kWindow.height - static_cast<int>(centre.y) - kPatchSide / 2,
            kPatchSide, kPatchSide};
}

double difference(const Bitmap& one, PixelRect here, const Bitmap& other, PixelRect there) {
    double sum = 0;
    for (int y = 0; y < kPatchSide; ++y) {
        for (int x = 0; x < kPatchSide; ++x) {
            const Colour a = one.colourAt(here.x + x, here.y + y);
            const Colour b = other.colourAt(there.x + x, there.y + y);
            sum += std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
        }
    }
    return sum / (kPatchSide * kPatchSide);
}

/// Plays build/cizora under Xvfb by eye and mouse. The rig plays the same game alongside, and so knows what to look
/// for at each step.
class RealWindow : public rig::GameTest {
protected:
    rig::Process startBoth() {
        restart();
        launch();
        return desktop.run({engine::programFolder() / "cizora", "--data-dir", data.path(), "--size",
                            fmt::format("{}x{}", kWindow.width, kWindow.height)});
    }

    /// Waits until the window shows the node in one of the places, clicks it there, and waits for it to go.
    void clickInBoth(const Node& node, const std::vector<PixelRect>& places) {
        const Bitmap wanted = screenshot();
        Bitmap seen;
        PixelRect best;
        const auto differenceAt = [&](PixelRect place) { return difference(wanted, patchOf(node), seen, place); };
        const bool found = rig::eventually([&] {
            seen = desktop.look();
            best = std::ranges::min(places, {}, differenceAt);
            return differenceAt(best) < kMostDifference;
        });
        if (!found) {
            throw std::runtime_error(
                fmt::format("the window never showed what was to be clicked ({} off at best); the "
                            "game said:\n{}",
                            differenceAt(best), game_ ? game_->output() : ""));
        }

        desktop.click(best);
        tap(node);
        EXPECT_TRUE(rig::eventually([&] { return difference(seen, best, desktop.look(), best) > kMostDifference; }));
    }

    void clickInBoth(const Node* node) {
        if (!node) throw std::runtime_error("the rig does not show what was to be clicked");
        clickInBoth(*node, {patchOf(*node)});
    }

    void goFromWelcomeToCrossword() {
        // The home scene comes after three seconds, and its start button beats twice on arrival and then rests for
        // longer than it beats: the window shows it at rest far more often than in any one phase of a beat.
        wait(3s + 1s);
        clickInBoth(findPicture("main_start_btn.png"));
        wait(3s);
    }

    void clearLevel() {
        // The two games shuffle their candidates differently.
        const CrosswordBoard& board = rig::CrosswordPlayer(*this).board();
        std::vector<PixelRect> places;
        for (const auto* box : all<WordBoxButton>()) {
            if (box->getWordBoxInfo().status == JieLongWordBoxInfo::Status::Candidate) places.push_back(patchOf(*box));
        }
        while (!board.crossword().isSolved()) {
            clickInBoth(board.candidate(board.crossword().rightCandidate().value()), places);
        }
        wait(3s);
    }

    /// The guide of the first level-cleared screen lets the player do nothing else.
    void readAboutTheFirstIdiom() {
        clickInBoth(findText(GameManager::getInstance()->getCurrLevelItemList().at(0).name));
        clickInBoth(findPicture("public_learned_btn.png"));
        wait(1s);
    }

    bool storesLevel(int level) const {
        return rig::eventually(
            [&] { return engine::Settings(data.path() / "settings.db").getInt("userJLLevelID", 0) == level; });
    }

    rig::VirtualScreen desktop{kWindow};
    rig::TemporaryFolder data;
    /// The game in the window, whose words a failure repeats.
    const rig::Process* game_ = nullptr;
};

TEST_F(RealWindow, ANewcomerConsentsClearsALevelAndGoesOnFromThereAfterARestart) {
    rig::Process first = startBoth();
    game_ = &first;
    clickInBoth(findPicture("agreement_ok_btn.png"));
    goFromWelcomeToCrossword();
    clearLevel();
    readAboutTheFirstIdiom();
    clickInBoth(findPicture("jlsuccess_next_btn.png"));
    wait(3s);
    ASSERT_TRUE(storesLevel(2)) << first.output();
    EXPECT_EQ(first.stop(SIGTERM), 0) << first.output();

    rig::Process second = startBoth();
    game_ = &second;
    goFromWelcomeToCrossword();
    clearLevel();
    clickInBoth(findPicture("jlsuccess_next_btn.png"));
    ASSERT_TRUE(storesLevel(3)) << second.output();
    EXPECT_EQ(second.stop(SIGTERM), 0) << second.output();
}

}  // namespace
}  // namespace cizora
