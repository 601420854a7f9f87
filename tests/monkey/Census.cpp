/*
 * Tallies the layers among a rig's shown nodes by their dynamic class, one call for each event,
 * and prints the tallies sorted by name. The printout starts from a list of names set at build
 * time, so that a class without a tally still gets its line.
 */
#include "tests/monkey/Census.h"

#include <fmt/core.h>

#include "game/app/CustomStringUtil.h"
#include "tests/monkey/Sight.h"
#include "tests/monkey/World.h"

namespace monkey {
namespace {

// Several times what the fullest screen holds.
constexpr std::size_t kMostNodes = 3000;

}  // namespace

void Census::take(const rig::Rig& rig) {
    const auto nodes = rig.shownNodes();
    if (nodes.size() > kMostNodes) throw Fault(fmt::format("{} nodes have piled up", nodes.size()));
    std::map<std::type_index, int> shown;
    for (const engine::Node* node : nodes) {
        if (!dynamic_cast<const engine::Layer*>(node)) continue;
        Entry& entry = layers_[typeid(*node)];
        if (entry.name.empty()) entry.name = classOf(*node);
        // Three layers of one class count 1, 2, 3 here. The event is added once, at 1, and
        // mostAtOnce ends at 3 or more.
        const int atOnce = ++shown[typeid(*node)];
        if (atOnce == 1) ++entry.events;
        entry.mostAtOnce = std::max(entry.mostAtOnce, atOnce);
    }
}

void Census::print() const {
    std::map<std::string, std::string> lines;
    // These names have to match those from classOf(), or a class that was reached gets a second
    // line while this one stays.
    for (const auto& name : cizora::CustomStringUtil::splitStr(CIZORA_SCREENS, ",")) lines[name] = "never reached";
    for (const auto& [type, entry] : layers_) {
        lines[entry.name] = fmt::format("{:7} events, at most {} at once", entry.events, entry.mostAtOnce);
    }
    for (const auto& [name, line] : lines) fmt::print("{:>24} {}\n", name, line);
}

}  // namespace monkey
