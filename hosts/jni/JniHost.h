#pragma once

#include "engine/Runtime.h"
#include "engine/analytics/log/LogAnalytics.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/clock/system/SystemClock.h"
#include "engine/display/null/NullDisplay.h"
#include "engine/http/DetouredHttp.h"
#include "engine/http/curl/CurlHttp.h"
#include "hosts/jni/JniJava.h"

namespace cizora::jni {

/// The values of `AppActivity`'s touch constants.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One run of the game inside a Java process. The activity owns the screen and the frame loop.
class JniHost {
public:
    struct Options {
        std::filesystem::path assetFolder;
        std::filesystem::path dataFolder;
        std::string server;  ///< An origin that takes the game server's and WeChat's place; "" for none.
        engine::PixelSize frameSize;
    };

    JniHost(JNIEnv& env, const Options& options);

    bool launch();
    /// Runs one frame, and answers the picture if it has changed; null if it has not.
    const engine::Bitmap* tick();
    /// In pixels from the frame's upper-left corner.
    void touch(TouchPhase phase, double x, double y);
    void enterBackground();
    void enterForeground();

private:
    engine::SystemClock clock_;
    engine::NullDisplay display_;
    engine::SdlAudio audio_;
    engine::CurlHttp client_;
    engine::DetouredHttp http_;
    JniJava java_;
    engine::LogAnalytics analytics_;
    engine::Runtime runtime_;
};

}  // namespace cizora::jni
