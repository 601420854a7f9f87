#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

/// Owns a handle of a C library, given the function that frees it.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
