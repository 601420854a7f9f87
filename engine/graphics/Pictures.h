#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/graphics/Picture.h"

namespace engine {

/// The packaged pictures by name, animation frames among them.
class Pictures {
public:
    /// How many pixels of a picture make one point.
    double contentScale() const { return contentScale_; }
    void setContentScale(double pixelsPerPoint) { contentScale_ = pixelsPerPoint; }

    /// Null, and logged once, when the package has no such picture.
    std::shared_ptr<const Picture> find(std::string_view name);
    /// The names that `find` was asked for in vain.
    std::vector<std::string> missing() const;

    /// The picture in `file`, fitted to the width of the packaged picture `mask` and cut to its shape.
    /// Null when either cannot be read.
    std::shared_ptr<const Picture> masked(const std::filesystem::path& file, std::string_view mask);

private:
    std::shared_ptr<const Picture> load(std::string_view name) const;

    double contentScale_ = 1;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> byName_;
};

}  // namespace engine
