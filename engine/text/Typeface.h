#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/graphics/Bitmap.h"

namespace engine {

struct Glyph {
    Coverage shape;
    int left = 0;  ///< From the pen to the shape's left edge.
    int top = 0;   ///< From the baseline up to its top edge.
};

/// One font file. If it cannot be read, text still takes up room but shows nothing.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    /// As a fraction of the font size.
    double advance(char32_t character) const;
    /// `phase` is how far into its pixel the pen stands, from 0 to 1. The result lasts until the next call.
    const Glyph& glyph(char32_t character, double pixelSize, bool bold, double phase);

private:
    struct Face;

    struct Key {
        char32_t character;
        long size;   ///< In 64ths of a pixel.
        long shift;  ///< Likewise.
        bool bold;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of the implied comparison for a pointer.
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    Glyph rasterise(const Key& key) const;

    std::unique_ptr<Face> face_;
    std::map<Key, Glyph> glyphs_;
    std::size_t cachedBytes_ = 0;
};

}  // namespace engine
