/*
 * Runs the benchmarks and prints their figures beside fixed limits. The flag chooses the work: by
 * default all figures at full effort and then a larger window without limits, with --quick the
 * same figures at little effort, with --screens a table of building times at two sizes. The
 * measuring functions return plain numbers, which the print functions turn into ratios,
 * differences or the slowest case. An exception ends the run with a message, after whatever has
 * already been printed.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "bench/Building.h"
#include "bench/Play.h"
#include "bench/Windows.h"

namespace {

using namespace bench;

// The early weighing of memory falls at a tenth of the levels: 100 here, 1 in the quick run.
constexpr Effort kFull{.rounds = 5, .watch = 5s, .levels = 1000};
// With a single round each median is simply that one time, so these figures are rough.
constexpr Effort kQuick{.rounds = 1, .watch = 0.2s, .levels = 10};
constexpr engine::PixelSize kWindow{540, 960};
constexpr engine::PixelSize kLargeWindow{1080, 1920};
constexpr int kUsageError = 2;

// The three ratios are relative to the bare window on the same machine, which evens out its speed.
// The limits below them are absolute.
constexpr double kLaunchRatio = 1.5;
constexpr double kCpuRatio = 0.25;
constexpr double kMinimisedRatio = 0.02;
constexpr double kExtraMegabytes = 45;
// One frame at 60 Hz, about 16.67 ms: a screen whose pictures are cached should open within it.
constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr double kFirstMilliseconds = 100;
constexpr double kTapMilliseconds = 2;
constexpr double kGrowthMegabytes = 5;

void printFigure(std::string_view name, double value, double limit, std::string_view unit, std::string_view detail) {
    // A value equal to the limit is met. One that is not a number compares false and so prints as
    // missed.
    fmt::print("{:<34}{:>7.2f} {:<3} at most {:<5.3g} {:<7} {}\n", name, value, unit, limit,
               value <= limit ? "met" : "MISSED", detail);
    // Measuring the next figure may take long, so this one is pushed out even when the output goes
    // to a pipe.
    std::fflush(stdout);
}

void printWindows(const WindowFigures& bare, const GameFigures& game) {
    printFigure("launch to first frame", game.launchMilliseconds / bare.launchMilliseconds, kLaunchRatio, "x",
                fmt::format("{:.0f} ms; bare window {:.0f} ms", game.launchMilliseconds, bare.launchMilliseconds));
    // For example, 0.01 of a core against 0.08 for the bare window gives 0.125 x, within the limit
    // of 0.25.
    printFigure(
        "CPU at a crossword", game.cores / bare.cores, kCpuRatio, "x",
        fmt::format("{:.4f} of a core; bare window {:.3f}; at home {:.4f}", game.cores, bare.cores, game.homeCores));
    // Divided by what the bare window uses while visible, since that one is not measured
    // minimised.
    printFigure("CPU when minimised", game.minimisedCores / bare.cores, kMinimisedRatio, "x",
                fmt::format("{:.4f} of a core", game.minimisedCores));
    printFigure("peak memory above the bare window", game.peakMegabytes - bare.peakMegabytes, kExtraMegabytes, "MB",
                fmt::format("{:.0f} MB; bare window {:.0f} MB; {:.2f} x", game.peakMegabytes, bare.peakMegabytes,
                            game.peakMegabytes / bare.peakMegabytes));
}

void printSlowest(std::string_view name, std::vector<BuildingTime> times, double BuildingTime::*time, double limit) {
    // Sorts its own copy, slowest first, by whichever time the member pointer selects. The line
    // below names the two slowest, so there must be at least two screens.
    std::ranges::sort(times, std::greater(), time);
    printFigure(
        name, times[0].*time, limit, "ms",
        fmt::format("{}; next of {}: {}, {:.1f} ms", times[0].screen, times.size(), times[1].screen, times[1].*time));
}

void printBuilding(const std::vector<BuildingTime>& times) {
    printSlowest("slowest screen, pictures cached", times, &BuildingTime::cached, kFrameMilliseconds);
    printSlowest("slowest screen, the first time", times, &BuildingTime::first, kFirstMilliseconds);
}

void printTap(const TapFigures& tap) {
    printFigure("slowest tap on a full board", tap.handling, kTapMilliseconds, "ms",
                fmt::format("slowest repainting after one: {:.2f} ms", tap.repainting));
}

void printGrowth(const MemoryFigures& memory) {
    printFigure(fmt::format("memory, level {} against {}", memory.lastLevel, memory.earlyLevel),
                memory.lastMegabytes - memory.earlyMegabytes, kGrowthMegabytes, "MB",
                fmt::format("{:.1f} MB, from {:.1f} MB", memory.lastMegabytes, memory.earlyMegabytes));
}

void printFigures(const Effort& effort) {
    // First, while this process has no freed memory in which growth could hide.
    printGrowth(measureLongPlay(effort));
    const WindowFigures bare = measureBareWindow(effort);
    // The bare window is measured beforehand because the game's figures are printed relative to
    // it.
    printWindows(bare, measureGame(kWindow, effort));
    printBuilding(measureBuilding(kWindow, effort));
    printTap(measureTap(effort));
}

void printLargeWindow(const Effort& effort) {
    const GameFigures game = measureGame(kLargeWindow, effort);
    fmt::print("\nAt {} x {}: first frame after {:.0f} ms, peak memory {:.0f} MB,\n", kLargeWindow.width,
               kLargeWindow.height, game.launchMilliseconds, game.peakMegabytes);
    fmt::print("{:.4f} of a core at a crossword and {:.4f} at home.\n", game.cores, game.homeCores);
}

void printScreens(const Effort& effort) {
    const auto usual = measureBuilding(kWindow, effort);
    const auto large = measureBuilding(kLargeWindow, effort);
    fmt::print("{:<28}{:>16}{:>20}\n", "milliseconds", "540 x 960", "1080 x 1920");
    fmt::print("{:<28}{:>8}{:>8}{:>12}{:>8}\n", "", "first", "cached", "first", "cached");
    // Pairs the two runs by index, which relies on both having gone through the same screens in
    // the same order.
    for (std::size_t i = 0; i < usual.size(); ++i) {
        fmt::print("{:<28}{:>8.1f}{:>8.1f}{:>12.1f}{:>8.1f}\n", usual[i].screen, usual[i].first, usual[i].cached,
                   large[i].first, large[i].cached);
    }
}

int run(std::string_view flag) {
    if (flag.empty()) {
        printFigures(kFull);
        printLargeWindow(kFull);
    } else if (flag == "--quick") {
        printFigures(kQuick);
    } else if (flag == "--screens") {
        printScreens(kFull);
    } else {
        std::fputs(
            "usage: cizora-bench [--quick | --screens]\n"
            "  --quick    only show that everything can be measured\n"
            "  --screens  list the building time of each screen\n",
            stderr);
        // Differs from the 1 of a failed measurement, so a caller can tell a wrong flag from a run
        // that broke off.
        return kUsageError;
    }
    return EXIT_SUCCESS;
}

}  // namespace

// A missed figure is no failure: that says as much about the machine as about the game.
int main(int argc, char** argv) {
    try {
        // Without an argument the flag is empty, which selects the full run; arguments after the
        // first are ignored.
        return run(argc > 1 ? argv[1] : "");
    } catch (const std::exception& error) {
        fmt::print(stderr, "cizora-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
