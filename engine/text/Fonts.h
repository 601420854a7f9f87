#pragma once

#include <string>

#include "engine/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/text/Typeface.h"

namespace engine {

/// The packaged typefaces by name, opened on first use.
class Fonts {
public:
    Typeface& face(const std::string& name) {
        const auto found = faces_.find(name);
        return found != faces_.end() ? found->second : faces_.emplace(name, files().asset(name)).first->second;
    }

private:
    std::map<std::string, Typeface> faces_;
};

}  // namespace engine
