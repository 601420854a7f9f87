/*
 * Splits the received bytes at '&' and '=', decodes each name and value, and answers lookups from
 * the resulting map. Splitting comes before decoding, so an escaped separator such as %26 stays
 * part of its value.
 */
#include "standin/Form.h"

#include <charconv>
#include <optional>

#include "standin/Digest.h"

namespace standin {
namespace {

template <class Number>
std::optional<Number> wholeNumber(std::string_view digits, int base) {
    Number number{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number, base);
    // The digits must be used up to the last: "12a" gives nothing, although 12 could be read from
    // it.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

std::string decode(std::string_view encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // An escape needs two characters after the '%'; a final "%4" stays as written, and so does
        // "%zz".
        const bool isEscape = encoded[i] == '%' && i + 2 < encoded.size();
        if (const auto byte = isEscape ? wholeNumber<unsigned char>(encoded.substr(i + 1, 2), 16) : std::nullopt) {
            text += static_cast<char>(*byte);
            i += 2;
        } else {
            text += encoded[i] == '+' ? ' ' : encoded[i];
        }
    }
    return text;
}

/// Takes what stands before the next separator, and the separator, off `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    const auto head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the limit keeps the cut from running
    // past its end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        auto parameter = takeUntil(encoded, '&');
        const auto name = takeUntil(parameter, '=');
        values_.emplace(decode(name), decode(parameter));
    }
}

std::string Form::text(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

int Form::integer(const std::string& name) const {
    return wholeNumber<int>(text(name), 10).value_or(0);
}

bool Form::isSigned(const std::set<std::string>& names, const std::string& key) const {
    std::string link;
    // The set yields the names sorted, so a=1 and b=2 give "a=1&b=2&", followed by the key's own
    // digest. A missing parameter still counts, as "name=".
    for (const auto& name : names) link += name + "=" + text(name) + "&";
    return text("signature") == md5(link + md5(key));
}

}  // namespace standin
