#pragma once

#include <string>

#include "engine/Runtime.h"
#include "engine/analytics/Analytics.h"

namespace cizora {

/// Sends an analytics event without attributes.
inline void reportEvent(std::string name) {
    engine::analytics().report({std::move(name)});
}

}  // namespace cizora
