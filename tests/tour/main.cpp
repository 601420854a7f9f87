/*
 * Walks the registered routes, or the one named on the command line, at two screen shapes and with
 * cash off and on. Each walk gets its own Tour and its own picture folder. A standard exception
 * ends only that walk and is counted, so the remaining routes still run.
 */
#include <iostream>

#include <fmt/format.h>

#include "engine/graphics/Pictures.h"
#include "game/app/Look.h"
#include "tests/tour/Tour.h"

namespace {

using namespace tour;

constexpr int kFrameWidth = 540;

/// False, with the reason printed, if the route could not be walked or met a missing picture.
bool walk(const Route& route, engine::PixelSize frame, Cash cash, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    try {
        Tour tour(frame, cash, folder);
        route.walk(tour);
        const auto missing = engine::pictures().missing();
        // Thrown so that a missing picture is reported and counted in the same way as a step that
        // fails.
        if (!missing.empty()) throw std::runtime_error(fmt::format("no picture {}", fmt::join(missing, ", ")));
        return true;
    } catch (const std::exception& error) {
        std::cerr << route.name << " (" << folder.filename().string() << "): " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "usage: cizora-tour DIR [ROUTE]\nSaves a picture of every screen, or of one route's, in DIR.\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int walked = 0;
    int failed = 0;
    for (const Route* route : Route::all()) {
        if (argc == 3 && route->name != argv[2]) continue;
        // Both ends of the shapes that the screens are laid out for.
        for (const engine::PixelSize shape : {cizora::kScreenShapes.widest, cizora::kScreenShapes.narrowest}) {
            // Scales the shape to the fixed width. A shape of 3 by 4 gives 540 * 4 / 3 = 720, and
            // multiplying first keeps an integer division from losing the ratio.
            const engine::PixelSize frame{kFrameWidth, kFrameWidth * shape.height / shape.width};
            for (const auto& [switches, cash] : {std::pair{"plain", Cash::Off}, {"cash", Cash::On}}) {
                // A CashOnly route is therefore walked twice, once for each shape, and the others
                // four times.
                if (cash == Cash::Off && route->switches == Route::Switches::CashOnly) continue;
                ++walked;
                const auto name = fmt::format("{}x{}-{}", shape.width, shape.height, switches);
                failed += walk(*route, frame, cash, folder / name) ? 0 : 1;
            }
        }
    }
    std::cout << "walked " << walked << " routes, " << failed << " of them with a fault\n";
    // A route name that matches nothing leaves walked at 0 and also returns 1, so a misspelt name
    // does not pass as success.
    return walked > 0 && failed == 0 ? 0 : 1;
}
