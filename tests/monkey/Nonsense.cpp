/*
 * Makes the awkward numbers, texts and replies that the game must survive. garbled() mostly keeps
 * the shape of a reply and swaps values in it, by walking from key to key in the raw text without
 * a JSON parser; at times it cuts the reply short or replaces it whole. The same dice give the
 * same nonsense.
 */
#include "tests/monkey/Nonsense.h"

#include <algorithm>
#include <climits>

namespace monkey {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// Escapes newlines alone, so the text must hold no quotation mark or backslash; awkwardText()
// offers none.
std::string asJson(const std::string& text) {
    std::string json = "\"";
    for (const char byte : text) json += byte == '\n' ? "\\n" : std::string(1, byte);
    return json + '"';
}

// Mostly of the right type, since the parsers turn the wrong ones away before any screen sees them.
std::string inPlaceOf(std::string_view value, Dice& dice) {
    if (dice.oneIn(8)) return dice.among({"null", "[]", "{}", "true", "1e308", "0.5", "\"7\"", "99999999999999999999"});
    return value.starts_with('"') ? asJson(awkwardText(dice)) : std::to_string(awkwardNumber(dice));
}

/// Where the number or string that begins at `start` ends; `start` itself if a list or an object begins there.
std::size_t endOfValue(const std::string& json, std::size_t start) {
    // A list or an object stops the search at `start` itself. For `7,"b":1` the value ends at the
    // comma.
    if (json[start] != '"') return std::min(json.find_first_of(",[]{}", start), json.size());
    std::size_t end = start + 1;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    // Skipping two bytes at a backslash can overshoot the end of a broken string, hence the bound.
    return std::min(end + 1, json.size());
}

std::string withAwkwardValues(const std::string& json, Dice& dice) {
    constexpr std::string_view kEndOfKey = "\":";
    // Drawn once for the whole reply, so that some replies are riddled with nonsense and others
    // hold a single oddity.
    const int rarity = dice.among({2, 5, 20});
    std::string result;
    std::size_t done = 0;
    // In `{"a":1,"b":[{"c":"x"}]}` the values 1 and "x" may be swapped. That of `b` comes out
    // empty, so the search goes on inside the list and finds `c`. Elements without a key stay as
    // they are.
    for (auto key = json.find(kEndOfKey); key != std::string::npos; key = json.find(kEndOfKey, done)) {
        const std::size_t start = key + kEndOfKey.size();
        const std::size_t end = endOfValue(json, start);
        const std::string value = json.substr(start, end - start);
        result += json.substr(done, start - done);
        result += !value.empty() && dice.oneIn(rarity) ? inPlaceOf(value, dice) : value;
        done = end;
    }
    return result + json.substr(done);
}

}  // namespace

int awkwardNumber(Dice& dice) {
    return dice.among({0, 0, 1, 1, -1, 2, 3, 7, -300, 1000, 1001, 100'000'000, INT_MAX, INT_MAX - 1, INT_MIN});
}

std::string awkwardText(Dice& dice) {
    if (dice.oneIn(6)) return repeated(dice.among({"长", "W", "\n", "😀 "}), dice.among({40, 600}));
    return dice.among({"", " ", "0", "-1", "2147483648", "success", "fail", "画蛇添足", "{} {0:d} %s %n", "a&b=c#d",
                       "<font size='99999'><a href='", "\xff\xfe\xe4\xb8", "'; drop table coins; --", "../../head",
                       "file:///etc/passwd", "http://heads.test/avatar/a", "一\n二\n\n三"});
}

std::string garbled(const std::string& reply, Dice& dice) {
    switch (dice.below(12)) {
        // The cut may leave nothing or everything; the added one also keeps the range from being
        // empty when the reply is.
        case 0: return reply.substr(0, dice.below(reply.size() + 1));
        case 1: return dice.among({"", "[]", "{}", "null", "<html>502 Bad Gateway</html>", R"({"code":"fail"})"});
        case 2: return R"({"code":"fail","errMsg":)" + asJson(awkwardText(dice)) + "}";
        default: return withAwkwardValues(reply, dice);
    }
}

}  // namespace monkey
