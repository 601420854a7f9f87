#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "game/data/Field.h"

namespace cizora {

/// A value of a reply, read leniently: whatever is missing or of another type is simply not there.
class Json {
public:
    /// Strict JSON, up to the first NUL. A body that doesn't parse gives a value that is nothing.
    static Json parse(const std::string& body);

    bool isObject() const;
    /// The first member of that name.
    Json operator[](const char* name) const;
    std::vector<Json> elements() const;
    /// Only a number that is written as an integer and fits 32 bits.
    std::optional<int> integer() const;
    /// Up to its first NUL.
    std::optional<std::string> text() const;

    /// The members that the record's `Layout` names.
    template <class Record>
    Record record() const {
        Record record;
        for (const auto& field : Layout<Record>::fields) {
            const Json member = (*this)[field.name];
            if (field.integer) record.*field.integer = member.integer().value_or(0);
            // GCC warns of the write in a record too small to hold a text, although it is never reached.
            if constexpr (sizeof(Record) >= sizeof(std::string)) {
                if (field.text) record.*field.text = member.text().value_or("");
            }
        }
        return record;
    }

    /// One record for each element that is an object.
    template <class Record>
    std::vector<Record> records() const {
        std::vector<Record> records;
        for (const Json& element : elements()) {
            if (element.isObject()) records.push_back(element.record<Record>());
        }
        return records;
    }

private:
    Json() = default;
    /// A value inside `whole`, which it keeps alive.
    template <class Whole>
    Json(const std::shared_ptr<Whole>& whole, const rapidjson::Value& value) : value_(whole, &value) {}

    std::shared_ptr<const rapidjson::Value> value_;
};

}  // namespace cizora
