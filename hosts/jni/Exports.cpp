// The native methods of AppActivity and JniTestHelper: all that the library exports.

#include <exception>

#include "engine/graphics/Bitmap.h"
#include "game/bridge/JniTestHelper.h"
#include "hosts/jni/JavaText.h"
#include "hosts/jni/JniHost.h"

using namespace cizora;
using namespace cizora::jni;

namespace {

/// Static native methods carry nothing by which to find their game, so the process holds its one here.
std::shared_ptr<JniHost>& runningHost() {
    // Empty until nativeStart has launched a game. Callers get a reference to the pointer itself,
    // so that they can replace or reset it.
    static std::shared_ptr<JniHost> host;
    return host;
}

/// A C++ exception must not unwind through Java's frames; it goes on as a Java one.
template <class Work>
void guarded(JNIEnv* env, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        // A failed FindClass has already left a Java exception pending, which then stands in for
        // this one. ThrowNew does not leave the function: the native method runs on to its return,
        // and Java sees the exception there.
        if (const jclass type = env->FindClass("java/lang/IllegalStateException")) env->ThrowNew(type, error.what());
    }
}

/// Does nothing while no game runs: an ad may well end after the game has.
template <class Work>
void withHost(JNIEnv* env, Work work) {
    // A copy, since Java may stop the game from inside a call that the game makes.
    if (const auto host = runningHost()) guarded(env, [&] { work(*host); });
}

// The host is not used, only required to exist: the events go to plain functions that take no
// game.
void report(JNIEnv* env, void (*event)()) {
    withHost(env, [&](JniHost&) { event(); });
}

// The text is converted inside the guard, so it costs nothing when no game runs, and an exception
// on the way reaches Java.
void report(JNIEnv* env, void (*event)(const std::string&), jstring text) {
    withHost(env, [&](JniHost&) { event(fromJava(*env, text)); });
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_example_cizora_AppActivity_nativeStart(JNIEnv* env, jclass, jstring assetFolder,
                                                                       jstring dataFolder, jstring server, jint width,
                                                                       jint height) {
    // An earlier game is let go before the new one is built. If the start then fails, no game is
    // left and the answer is false.
    runningHost().reset();
    guarded(env, [&] {
        const JniHost::Options options{
            fromJava(*env, assetFolder), fromJava(*env, dataFolder), fromJava(*env, server), {width, height}};
        auto host = std::make_shared<JniHost>(*env, options);
        // Until launch has succeeded the host is known only here, so events that Java reports
        // during the launch are dropped. A host that fails to launch is destroyed at the end of
        // this block.
        if (host->launch()) runningHost() = std::move(host);
    });
    return runningHost() != nullptr;
}

JNIEXPORT jboolean JNICALL Java_example_cizora_AppActivity_nativeTick(JNIEnv* env, jclass, jintArray pixels) {
    // Stays null when no game runs, when it is paused, when the picture is unchanged or when the
    // tick throws. After withHost it is only compared with null, since the game that owns the
    // picture may be gone by then.
    const engine::Bitmap* frame = nullptr;
    withHost(env, [&](JniHost& host) {
        frame = host.tick();
        if (!frame) return;
        // A frame of 720 by 1280 needs 921600 elements; for a shorter array, the copy leaves an
        // ArrayIndexOutOfBoundsException pending.
        const jsize count = frame->size().width * frame->size().height;
        env->SetIntArrayRegion(pixels, 0, count, reinterpret_cast<const jint*>(frame->data()));
    });
    return frame != nullptr;
}

JNIEXPORT void JNICALL Java_example_cizora_AppActivity_nativeTouch(JNIEnv* env, jclass, jint phase, jfloat x,
                                                                   jfloat y) {
    // The phase counts from 0 for Began to 3 for Cancelled; another number matches no case in
    // JniHost::touch and does nothing.
    withHost(env, [&](JniHost& host) { host.touch(static_cast<TouchPhase>(phase), x, y); });
}

JNIEXPORT void JNICALL Java_example_cizora_AppActivity_nativeEnterBackground(JNIEnv* env, jclass) {
    withHost(env, [](JniHost& host) { host.enterBackground(); });
}

JNIEXPORT void JNICALL Java_example_cizora_AppActivity_nativeEnterForeground(JNIEnv* env, jclass) {
    withHost(env, [](JniHost& host) { host.enterForeground(); });
}

JNIEXPORT void JNICALL Java_example_cizora_AppActivity_nativeStop(JNIEnv*, jclass) {
    // Should a call still be inside withHost, its copy keeps the host alive until that call
    // returns.
    runningHost().reset();
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_requestNextRewardVideo(JNIEnv* env, jclass) {
    report(env, JniTestHelper::requestNextRewardVideo);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_gdtRewardVideoWillShow(JNIEnv* env, jclass) {
    report(env, JniTestHelper::gdtRewardVideoWillShow);
}

// A null reward arrives as "", like any null text that passes through report.
JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_gdtRewardVideoFinished(JNIEnv* env, jclass, jstring reward) {
    report(env, JniTestHelper::gdtRewardVideoFinished, reward);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_budRewardVideoWillShow(JNIEnv* env, jclass) {
    report(env, JniTestHelper::budRewardVideoWillShow);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_budRewardVideoFinished(JNIEnv* env, jclass, jstring reward) {
    report(env, JniTestHelper::budRewardVideoFinished, reward);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_gdtInterstitialWillShow(JNIEnv* env, jclass) {
    report(env, JniTestHelper::gdtInterstitialWillShow);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_gdtInterstitialFinished(JNIEnv* env, jclass) {
    report(env, JniTestHelper::gdtInterstitialFinished);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_budScreenVideoWillShow(JNIEnv* env, jclass) {
    report(env, JniTestHelper::budScreenVideoWillShow);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_budScreenVideoFinished(JNIEnv* env, jclass) {
    report(env, JniTestHelper::budScreenVideoFinished);
}

JNIEXPORT void JNICALL Java_example_cizora_JniTestHelper_winXinLoginOnResp(JNIEnv* env, jclass, jstring code) {
    report(env, JniTestHelper::winXinLoginOnResp, code);
}

}  // extern "C"
