#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Stage.h"
#include "tests/rig/Recorders.h"
#include "tests/rig/TemporaryFolder.h"

namespace rig {

using namespace std::chrono_literals;

inline constexpr engine::PixelSize kNineBySixteen{540, 960};
inline constexpr engine::PixelSize kNineByTwenty{540, 1200};

/// The real engine without a window, on a clock that is wound by hand, in a folder of its own.
/// Whatever cannot be found or done throws, which fails a test with the reason.
class Rig {
public:
    explicit Rig(engine::PixelSize frame = kNineBySixteen);
    virtual ~Rig();

    /// Ends the run and begins another on the same folder, with nothing launched yet.
    void restart();
    /// Runs the layer as the only content of a new scene.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> layer) {
        const auto scene = std::make_shared<engine::Scene>();
        scene->add(layer);
        showScene(scene);
        return layer;
    }
    void showScene(std::shared_ptr<engine::Scene> scene);

    // Time.

    /// Runs frames until that much time has passed.
    void wait(engine::Seconds duration);
    /// Lets scene changes happen, without time passing.
    void settle();
    /// Waits, in real time, until the real HTTP client has nothing in flight.
    void awaitReplies();

    // The finger and the keyboard. Every touch takes the real way down from the top of the screen.

    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(node.screenBounds().centre()); }
    /// Taps the topmost shown control or sprite with that picture, or label with that text.
    void tapPicture(std::string_view name);
    void tapText(std::string_view text);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void type(std::string_view text);

    // The screen. Shown means running and not hidden; it may lie under a popup.

    std::vector<engine::Node*> shownNodes() const;
    /// The shown nodes of that class, in drawing order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    bool shows() const {
        return !all<T>().empty();
    }
    template <class T>
    T& topmost() const {
        const auto found = all<T>();
        if (found.empty()) throw std::logic_error(std::string("nothing shown is a ") + typeid(T).name());
        return *found.back();
    }
    std::vector<std::string> texts() const;
    bool showsText(std::string_view text) const { return findText(text) != nullptr; }
    bool showsPicture(std::string_view name) const { return findPicture(name) != nullptr; }
    engine::Node* findText(std::string_view text) const;
    engine::Node* findPicture(std::string_view name) const;

    const engine::Bitmap& screenshot();
    void savePng(const std::filesystem::path& file);

    const std::vector<std::string>& soundsPlayed() const { return audio.sounds; }
    const std::filesystem::path& folder() const { return dataFolder; }
    /// Where the next run finds its assets, and where it keeps the player's files.
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;

    WoundClock clock;
    DisplayRecorder display;
    AudioRecorder audio;
    HttpRecorder http;
    JavaRecorder java;
    AnalyticsRecorder analytics;
    std::vector<std::string> logLines;

private:
    TemporaryFolder folder_;
    std::optional<engine::Runtime> runtime_;
};

}  // namespace rig
