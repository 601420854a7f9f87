#pragma once

#include "tests/rig/GameRig.h"

namespace tour {

using namespace std::chrono_literals;
using rig::Cash;

/// A visit to some screens, at one shape and with the switches one way, in a game that has not been launched yet.
class Tour : public rig::GameRig {
public:
    Tour(engine::PixelSize frame, Cash cash, std::filesystem::path folder)
        : GameRig(frame), cash(cash), pictureFolder_(std::move(folder)) {}

    /// Saves the screen under that name.
    void snap(const std::string& name) { savePng(pictureFolder_ / (name + ".png")); }

    const Cash cash;

private:
    std::filesystem::path pictureFolder_;
};

/// Define one at namespace scope, and the tour takes it.
struct Route {
    enum class Switches { Both, CashOnly };

    Route(std::string name, Switches switches, std::function<void(Tour&)> walk)
        : name(std::move(name)), switches(switches), walk(std::move(walk)) {
        all().push_back(this);
    }

    static std::vector<const Route*>& all() {
        static std::vector<const Route*> routes;
        return routes;
    }

    std::string name;
    Switches switches;
    std::function<void(Tour&)> walk;
};

}  // namespace tour
