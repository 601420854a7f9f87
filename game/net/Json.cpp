#include "game/net/Json.h"

#include <charconv>

#include <rapidjson/document.h>

namespace cizora {
namespace {

// Iterative, so that no depth of brackets overflows the stack. Numbers come as text, because RapidJSON's own
// conversion overflows on extreme exponents.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;

/// A document that owns the text it points into, and in which a number that is no `int` is null.
class ReplyDocument : public rapidjson::Document {
public:
    explicit ReplyDocument(std::string body) : text_(std::move(body)) {
        auto read = [this](rapidjson::Document&) {
            rapidjson::InsituStringStream stream(text_.data());
            return !rapidjson::Reader().Parse<kParseFlags>(stream, *this).IsError();
        };
        Populate(read);
    }

    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        int number = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, number);
        return error == std::errc() && end == digits + length ? Int(number) : Null();
    }

private:
    std::string text_;
};

}  // namespace

Json Json::parse(const std::string& body) {
    const auto document = std::make_shared<ReplyDocument>(body);
    return {document, *document};
}

bool Json::isObject() const {
    return value_ && value_->IsObject();
}

Json Json::operator[](const char* name) const {
    if (!isObject()) return {};
    const auto member = value_->FindMember(name);
    return member == value_->MemberEnd() ? Json() : Json(value_, member->value);
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (!value_ || !value_->IsArray()) return elements;
    for (const auto& element : value_->GetArray()) elements.push_back({value_, element});
    return elements;
}

std::optional<int> Json::integer() const {
    if (!value_ || !value_->IsInt()) return std::nullopt;
    return value_->GetInt();
}

std::optional<std::string> Json::text() const {
    if (!value_ || !value_->IsString()) return std::nullopt;
    return value_->GetString();
}

}  // namespace cizora
