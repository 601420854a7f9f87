#pragma once

#include <memory>

#include "engine/scene/Layer.h"

namespace cizora {

/// Gives a screen or a popup its factories. `Self::init` builds it, once it is owned and whole.
template <class Self>
class Created {
public:
    template <class... Args>
    static std::shared_ptr<Self> create(Args&&... args) {
        auto layer = std::make_shared<Self>(std::forward<Args>(args)...);
        layer->init();
        return layer;
    }

    /// A new scene that holds one new layer.
    static std::shared_ptr<engine::Scene> createScene() {
        auto scene = std::make_shared<engine::Scene>();
        scene->add(create());
        return scene;
    }
};

}  // namespace cizora
