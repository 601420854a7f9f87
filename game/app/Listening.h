#pragma once

#include <memory>
#include <utility>

namespace cizora {

/// A screen's registration with a service. It ends when this is reset, replaced or destroyed, and ending it never
/// touches a registration made later.
class [[nodiscard]] Listening {
public:
    Listening() = default;
    explicit Listening(std::shared_ptr<void> registration) : registration_(std::move(registration)) {}
    Listening(Listening&&) = default;
    Listening& operator=(Listening&&) = default;

    void reset() { registration_.reset(); }

private:
    std::shared_ptr<void> registration_;
};

/// The one listener of a service: whoever registered last hears everything.
template <class Delegate>
class ListenerSlot {
public:
    /// Null while nobody listens.
    Delegate* getDelegate() const {
        const auto registration = registration_.lock();
        return registration ? *registration : nullptr;
    }

    Listening setDelegate(Delegate& delegate) {
        const auto registration = std::make_shared<Delegate*>(&delegate);
        registration_ = registration;
        return Listening(registration);
    }

private:
    std::weak_ptr<Delegate*> registration_;
};

template <class Delegate, class Listener>
Listening listen(ListenerSlot<Delegate>& service, Listener& listener) {
    return service.setDelegate(listener);
}

}  // namespace cizora
