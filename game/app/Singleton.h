#pragma once

#include "engine/Runtime.h"

namespace cizora {

/// A service of which a run of the game has one. The runtime owns it, so every test starts with a fresh one.
template <class Self>
class Singleton {
public:
    static Self* getInstance() { return &engine::runtime().service<Self>(); }

    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace cizora
