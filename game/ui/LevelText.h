#pragma once

#include <string>

namespace cizora {

/// As in "第12关".
inline std::string levelText(int level) {
    return "第" + std::to_string(level) + "关";
}

}  // namespace cizora
