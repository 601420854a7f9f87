/*
 * Measures and draws the characters of one font file with FreeType. `advance` works in the font's
 * own units and so does not depend on the size that `rasterise` set last. `glyph` rounds its
 * arguments to a key and draws only what `glyphs_` does not hold yet.
 */
#include "engine/text/Typeface.h"

#include <cmath>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kCacheBudget = 2 << 20;
// A flat charge per entry, so that glyphs with an empty shape, such as blanks, also use up the
// budget.
constexpr std::size_t kCacheEntryCost = 128;
// Small text spaces evenly when glyphs may start at quarters of a pixel.
constexpr long kPhases = 4;
// Bold thickens strokes by this part of the size; more would clog dense characters.
constexpr long kBoldDivisor = 36;

Coverage coverageOf(const FT_Bitmap& bitmap) {
    const PixelSize size{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    // Rows are padded to a multiple of four, 5 becoming 8. The padding stays zero, and rows are
    // copied singly because FreeType's pitch may differ from the stride.
    Coverage shape{size, (size.width + 3) / 4 * 4, {}};
    shape.values.resize(static_cast<std::size_t>(shape.stride) * size.height);
    for (std::ptrdiff_t y = 0; y < size.height; ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, size.width, shape.values.data() + y * shape.stride);
    }
    return shape;
}

}  // namespace

// Members are destroyed in reverse order, so the face goes before the library it belongs to.
struct Typeface::Face {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> handle;
};

Typeface::Typeface(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        log("cannot read the font {}", file.string());
    }
    face_->library.reset(library);
    face_->handle.reset(face);
}

// Defined here, where `Face` is complete, as `unique_ptr` needs to delete it.
Typeface::~Typeface() = default;

double Typeface::advance(char32_t character) const {
    FT_Face face = face_->handle.get();
    FT_Fixed units = 0;
    if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) != 0) return 1;
    return static_cast<double>(units) / face->units_per_EM;
}

const Glyph& Typeface::glyph(char32_t character, double pixelSize, bool bold, double phase) {
    // A size of 20.5 becomes 1312, and a phase of 0.6 becomes quarter 2, a shift of 32 or half a
    // pixel. Nearby values thus share one entry.
    const Key key{character, std::lround(pixelSize * 64), static_cast<long>(phase * kPhases) * (64 / kPhases), bold};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // The cache is emptied before the new glyph goes in, so the reference returned stays valid. It
    // may exceed the budget by the last glyph added.
    if (cachedBytes_ > kCacheBudget) {
        glyphs_.clear();
        cachedBytes_ = 0;
    }
    const Glyph& glyph = glyphs_.emplace(key, rasterise(key)).first->second;
    cachedBytes_ += glyph.shape.values.size() + kCacheEntryCost;
    return glyph;
}

Glyph Typeface::rasterise(const Key& key) const {
    FT_Face face = face_->handle.get();
    // At 72 dots per inch a point is a pixel, so the key's 64ths can be passed as they are.
    if (!face || FT_Set_Char_Size(face, 0, key.size, 72, 72) != 0) return {};
    // Emboldening and shifting work on outlines, so bitmaps embedded in the font are refused.
    if (FT_Load_Char(face, key.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const long weight = key.bold ? key.size / kBoldDivisor : 0;
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline to the right and upwards; taking back half the weight centres
    // it again. At 36 pixels the weight is 2304 / 36 = 64, one pixel.
    FT_Outline_Translate(&face->glyph->outline, key.shift - weight / 2, -weight / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return {coverageOf(face->glyph->bitmap), face->glyph->bitmap_left, face->glyph->bitmap_top};
}

}  // namespace engine
