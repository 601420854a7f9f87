#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

/// Something that sprites show. A packaged picture is decoded only when it is drawn; laying out needs just its size.
class Picture {
public:
    Picture(std::string name, Size size, std::filesystem::path file);
    Picture(std::string name, Size size, Bitmap pixels);

    const std::string& name() const { return name_; }
    /// In points.
    Size size() const { return size_; }
    /// Unique to this object, for caches.
    std::uint64_t id() const { return id_; }

    /// Its pixels at that size; transparent if the file has gone bad. Safe from any thread.
    Bitmap render(PixelSize size) const;

private:
    static std::uint64_t nextId();

    std::uint64_t id_ = nextId();
    std::string name_;
    Size size_;
    std::filesystem::path file_;
    Bitmap pixels_;
};

}  // namespace engine
