#include "game/app/AppActivity.h"

#include "engine/Runtime.h"
#include "engine/java/Java.h"

namespace cizora {
namespace {

std::string callStatic(const char* method, const char* signature,
                       std::vector<engine::JavaCall::Argument> arguments = {}) {
    return engine::java().callStatic({"AppActivity", method, signature, std::move(arguments)});
}

}  // namespace

void AppActivity::call(const char* method) {
    callStatic(method, "()V");
}

void AppActivity::call(const char* method, const std::string& text) {
    callStatic(method, "(Ljava/lang/String;)V", {text});
}

void AppActivity::call(const char* method, const std::string& first, const std::string& second) {
    callStatic(method, "(Ljava/lang/String;Ljava/lang/String;)V", {first, second});
}

void AppActivity::callWithBoolean(const char* method, const std::string& text, bool value) {
    callStatic(method, "(Ljava/lang/String;Z)V", {text, value});
}

std::string AppActivity::ask(const char* method) {
    return callStatic(method, "()Ljava/lang/String;");
}

}  // namespace cizora
