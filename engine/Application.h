#pragma once

namespace engine {

/// What a program built on the engine does at the turns of its life.
class Application {
public:
    virtual ~Application() = default;

    /// Opens the display and shows the first scene; false if it cannot.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
