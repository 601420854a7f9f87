#pragma once

#include <map>
#include <typeindex>

#include "tests/rig/Rig.h"

namespace monkey {

/// Counts the events after which each screen and popup showed.
class Census {
public:
    /// Throws a `Fault` if nodes pile up.
    void take(const rig::Rig& rig);
    /// One line for each class, those that never showed among them.
    void print() const;

private:
    struct Entry {
        std::string name;
        int count = 0;
    };

    std::map<std::type_index, Entry> layers_;
};

}  // namespace monkey
