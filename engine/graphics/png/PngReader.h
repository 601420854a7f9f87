#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/Bitmap.h"

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Decodes a PNG file a band of rows at a time, so that a large picture need never be in memory whole.
class PngReader {
public:
    /// The bytes must outlive the reader.
    explicit PngReader(std::string_view bytes);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    /// The next rows from the top. All bands but the last are of an even height. Nothing if the file is damaged.
    std::optional<Bitmap> readBand();

private:
    bool readHeader();
    bool readRows(std::uint32_t* rgba, PixelSize band);

    std::string_view unread_;
    png_struct_def* png_;
    png_info_def* info_;
    PixelSize left_;  ///< The part of the picture that is still to be read.
    int passes_ = 1;
};

}  // namespace engine
