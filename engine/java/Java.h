#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A call of a static Java method.
struct JavaCall {
    using Argument = std::variant<std::string, bool>;

    std::string className;  ///< Without its package, which the host knows.
    std::string method;
    std::string signature;  ///< As JNI writes it, such as "(Ljava/lang/String;Z)V".
    std::vector<Argument> arguments;
};

class Java {
public:
    virtual ~Java() = default;

    /// Answers the method's string in UTF-8; "" when it returns nothing or null, is missing, or throws.
    virtual std::string callStatic(const JavaCall& call) = 0;
};

}  // namespace engine
