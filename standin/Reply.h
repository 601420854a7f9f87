#pragma once

#include "standin/Store.h"

namespace standin {

/// A JSON object, as flat as the protocol's are.
struct Reply {
    Record fields;
    std::map<std::string, Record> objects;
    std::map<std::string, std::vector<Record>> lists;

    std::string json() const;
};

}  // namespace standin
