#pragma once

#include <string>
#include <string_view>

#include <jni.h>

// Texts cross as UTF-16. JNI's own "UTF" is not UTF-8: it writes an emoji as two halves, and a NUL as two bytes.
namespace cizora::jni {

/// "" for null. Half of a surrogate pair becomes U+FFFD.
std::string fromJava(JNIEnv& env, jstring text);

/// A local reference; null, with an exception pending, when Java is out of memory. Bad bytes become U+FFFD.
jstring toJava(JNIEnv& env, std::string_view text);

}  // namespace cizora::jni
