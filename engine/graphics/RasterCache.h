#pragma once

#include <map>
#include <span>

#include "engine/graphics/Picture.h"

namespace engine {

/// A picture at the size in which it lands on the screen.
struct RasterRequest {
    const Picture* picture;
    PixelSize scaled;     ///< The whole picture is brought to this size,
    PixelSize stretched;  ///< and then its middle is stretched to this one.
};

/// Keeps pictures ready to be copied to the screen, dropping those unused for longest when it outgrows its budget.
class RasterCache {
public:
    /// Makes the rasters of one frame, side by side when several are new.
    void prepare(std::span<const RasterRequest> requests, std::size_t budgetBytes);
    /// The request must have been in the last `prepare`.
    const Bitmap& get(const RasterRequest& request) const { return entries_.at(keyOf(request)).bitmap; }

    std::size_t byteCount() const { return byteCount_; }

private:
    using Key = std::tuple<std::uint64_t, PixelSize, PixelSize>;

    struct Entry {
        Bitmap bitmap;
        std::uint64_t lastFrame = 0;
    };

    static Key keyOf(const RasterRequest& request);
    void shrinkTo(std::size_t budgetBytes);

    std::map<Key, Entry> entries_;
    std::size_t byteCount_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
