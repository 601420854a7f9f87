#include "hosts/jni/JniJava.h"

#include "engine/core/Handle.h"
#include "hosts/jni/JavaText.h"

namespace cizora::jni {
namespace {

constexpr auto kPackage = "example/cizora/";

// The class, the arguments and the answer, with room to spare.
constexpr jint kReferencesPerCall = 8;

void endCall(JNIEnv* env) {
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
}

jvalue toValue(JNIEnv& env, const engine::JavaCall::Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return {.l = toJava(env, *text)};
    return {.z = std::get<bool>(argument)};
}

/// Gives up at the first step that throws in Java, since JNI allows no further one until that is cleared.
std::string invoke(JNIEnv& env, const engine::JavaCall& call) {
    const jclass type = env.FindClass((kPackage + call.className).c_str());
    if (!type) return {};
    const jmethodID method = env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (!method) return {};

    std::vector<jvalue> values;
    for (const auto& argument : call.arguments) {
        values.push_back(toValue(env, argument));
        if (env.ExceptionCheck()) return {};
    }
    if (call.signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(type, method, values.data());
        return {};
    }
    const jobject answer = env.CallStaticObjectMethodA(type, method, values.data());
    return env.ExceptionCheck() ? std::string() : fromJava(env, static_cast<jstring>(answer));
}

}  // namespace

std::string JniJava::callStatic(const engine::JavaCall& call) {
    // There is no Java left to call when the game is torn down by the end of the process.
    JNIEnv* env = nullptr;
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};

    if (env->PushLocalFrame(kReferencesPerCall) != JNI_OK) {
        env->ExceptionClear();
        return {};
    }
    const engine::Handle<JNIEnv, endCall> frame(env);
    return invoke(*env, call);
}

}  // namespace cizora::jni
