#pragma once

#include <array>
#include <string>

namespace cizora {

/// A field of a record, with the name that it has as a column and as a JSON key. One of the two members is set.
template <class Record>
struct Field {
    constexpr Field(const char* name, int Record::*member) : name(name), integer(member) {}
    constexpr Field(const char* name, std::string Record::*member) : name(name), text(member) {}

    const char* name;
    int Record::*integer = nullptr;
    std::string Record::*text = nullptr;
};

/// Specialised for each record with its `fields`, so that one reader and one writer serve them all.
template <class Record>
struct Layout;

template <class R>
struct LayoutOf {
    using Record = R;
};

/// Inside a `Layout`: the field of that name. A macro, so that the member and its name cannot differ.
#define FIELD(name) Field<Record>(#name, &Record::name)

}  // namespace cizora
