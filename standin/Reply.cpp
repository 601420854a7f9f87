/*
 * Writes a reply as one JSON object. Its fields, objects and lists become members side by side, so
 * a name must not occur in two of the three maps. Nested records and lists go through the same
 * members and add calls as the top level.
 */
#include "standin/Reply.h"

#include <algorithm>
#include <climits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace standin {
namespace {

class JsonWriter {
public:
    std::string write(const Reply& reply) {
        writer_.StartObject();
        members(reply.fields);
        members(reply.objects);
        members(reply.lists);
        writer_.EndObject();
        return {buffer_.GetString(), buffer_.GetSize()};
    }

private:
    template <class Member>
    void members(const std::map<std::string, Member>& named) {
        // The map is sorted, so equal replies give equal text.
        for (const auto& [name, member] : named) {
            writer_.Key(name.c_str());
            add(member);
        }
    }

    void add(const std::vector<Record>& list) {
        writer_.StartArray();
        for (const Record& record : list) add(record);
        writer_.EndArray();
    }

    void add(const Record& record) {
        writer_.StartObject();
        members(record);
        writer_.EndObject();
    }

    void add(const Value& value) {
        // The type held picks the overload: the integer 3000000000 goes out as 2147483647, while a
        // double is not limited.
        std::visit([this](const auto& held) { scalar(held); }, value);
    }

    // The game takes a number beyond 32 bits for a missing one.
    void scalar(std::int64_t number) { writer_.Int64(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX)); }
    void scalar(double number) { writer_.Double(number); }
    void scalar(const std::string& text) { writer_.String(text.c_str()); }

    rapidjson::StringBuffer buffer_;
    // Must stay below the buffer, which has to exist when the writer is bound to it.
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

}  // namespace

std::string Reply::json() const {
    return JsonWriter().write(*this);
}

}  // namespace standin
