#include "game/app/CustomStringUtil.h"

#include <cassert>

namespace cizora {

std::vector<std::string> CustomStringUtil::splitStr(std::string_view text, std::string_view delimiter) {
    assert(!delimiter.empty());
    std::vector<std::string> pieces;
    for (auto end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace cizora
