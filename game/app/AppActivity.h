#pragma once

#include <string>

namespace cizora {

/// Calls static methods of the app's Java activity. A method that the Java side lacks is skipped.
class AppActivity {
public:
    static void call(const char* method);
    static void call(const char* method, const std::string& text);
    static void call(const char* method, const std::string& first, const std::string& second);
    /// For a method that takes a string and a boolean.
    static void callWithBoolean(const char* method, const std::string& text, bool value);
    /// The string that the method returns; "" for null.
    static std::string ask(const char* method);

    /// Most flags cross as text.
    static std::string flag(bool on) { return on ? "1" : "0"; }
};

}  // namespace cizora
