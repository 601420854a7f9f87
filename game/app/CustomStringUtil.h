#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cizora {

class CustomStringUtil {
public:
    /// Always one piece more than the text has delimiters: empty pieces are kept. The delimiter must not be empty.
    static std::vector<std::string> splitStr(std::string_view text, std::string_view delimiter);
};

}  // namespace cizora
