#pragma once

#include <map>
#include <typeindex>

#include "tests/rig/Rig.h"

namespace monkey {

/// Counts the events after which each screen and popup showed, and how many of its kind at most.
class Census {
public:
    /// Throws a `Fault` if nodes pile up.
    void take(const rig::Rig& rig);
    /// One line for each class, those that never showed among them.
    void print() const;

private:
    struct Entry {
        std::string name;
        int events = 0;
        int mostAtOnce = 0;
    };

    std::map<std::type_index, Entry> layers_;
};

}  // namespace monkey
