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
    for (const engine::Node* node : nodes) {
        if (!dynamic_cast<const engine::Layer*>(node)) continue;
        Entry& entry = layers_[typeid(*node)];
        if (entry.count++ == 0) entry.name = classOf(*node);
    }
}

void Census::print() const {
    std::map<std::string, int> counts;
    for (const auto& name : cizora::CustomStringUtil::splitStr(CIZORA_SCREENS, ",")) counts[name] = 0;
    for (const auto& [type, entry] : layers_) counts[entry.name] = entry.count;
    for (const auto& [name, count] : counts) {
        fmt::print("{:>28} {}\n", name, count > 0 ? std::to_string(count) : "never reached");
    }
}

}  // namespace monkey
