#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace cizora {

/// A few words over the running scene that go away by themselves.
class ToastUtil final : public engine::Node {
public:
    static void showToast(const std::string& words, bool longTime = false);
};

}  // namespace cizora
