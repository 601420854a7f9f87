#include "engine/text/Utf8.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    // The blank ends a sequence that was cut short, which the library would throw at.
    const std::string padded = std::string(text) + ' ';
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(padded));
    if (characters.ends_with(U' ')) characters.pop_back();
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

}  // namespace engine
