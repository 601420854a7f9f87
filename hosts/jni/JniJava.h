#pragma once

#include <jni.h>

#include "engine/java/Java.h"

namespace cizora::jni {

/// Makes the game's Java calls in a real virtual machine. None leaves an exception or a local reference behind.
class JniJava final : public engine::Java {
public:
    explicit JniJava(JNIEnv& env) { env.GetJavaVM(&machine_); }

    std::string callStatic(const engine::JavaCall& call) override;

private:
    JavaVM* machine_ = nullptr;
};

}  // namespace cizora::jni
