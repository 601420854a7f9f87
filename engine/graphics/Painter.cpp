/*
 * Repaints chosen areas of a frame in two passes. The first clears each area to the ground and
 * gathers the strokes that show there, with the rasters their pictures need. Once the cache has
 * prepared these together, the second pass draws the strokes in order, each clipped to its area.
 * Glyphs are fetched while their text is being painted.
 */
#include "engine/graphics/Painter.h"

#include "engine/Runtime.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// The pictures kept ready may weigh as much as this many frames.
constexpr std::size_t kCachedFrames = 9;

// Both passes build their requests here, so that drawing asks for exactly what was prepared.
RasterRequest rasterOf(const Stroke& stroke, const PictureStroke& content) {
    return {content.picture.get(), content.scaled, stroke.area.size()};
}

// Only an opaque plain fill that covers the whole area counts; pictures and text may let something
// through.
bool hides(const Stroke& stroke, PixelRect area) {
    return std::holds_alternative<std::monostate>(stroke.content) && stroke.colour.alpha == 255 &&
           intersect(stroke.visible, area) == area;
}

/// The strokes that show in `area`, from back to front.
std::vector<const Stroke*> strokesIn(const DrawList& list, PixelRect area) {
    std::vector<const Stroke*> strokes;
    for (const Stroke& stroke : list) {
        // What lies beneath is dropped, and the covering fill itself is then added as the new
        // bottom.
        if (hides(stroke, area)) strokes.clear();
        if (!intersect(stroke.visible, area).empty()) strokes.push_back(&stroke);
    }
    return strokes;
}

void paintText(const TextStroke& text, Colour colour, PixelRect clip, Bitmap& target) {
    const Font& font = text.layout->font;
    const double pixelSize = font.size * text.pixelsPerPoint;
    // Pens outside this reach are skipped. At 20 pixels a glyph, a clip from 100 to 150 admits
    // pens from 60 to 170. There is more room below than above, since most ink stands above its
    // pen.
    const Rect reach{clip.x - 2 * pixelSize, clip.y - pixelSize, clip.width + 3 * pixelSize,
                     clip.height + 3 * pixelSize};
    Typeface& face = fonts().face(font.file);
    for (const PlacedGlyph& placed : text.layout->glyphs) {
        const Vec2 pen = text.corner + placed.pen * text.pixelsPerPoint;
        if (!reach.contains(pen)) continue;
        // The column is whole and the rest goes into the glyph's raster: 12.25 gives 12 and 0.25,
        // and -0.25 gives -1 and 0.75. Rows are simply rounded.
        const double column = std::floor(pen.x);
        const Glyph& glyph = face.glyph(placed.character, pixelSize, font.bold, pen.x - column);
        target.draw(glyph.shape, static_cast<int>(column) + glyph.left,
                    static_cast<int>(std::lround(pen.y)) - glyph.top, clip, colour);
    }
}

}  // namespace

void Painter::paint(const DrawList& list, std::span<const PixelRect> areas, Colour ground, Bitmap& target) {
    std::vector<std::pair<const Stroke*, PixelRect>> work;
    std::vector<RasterRequest> requests;
    // The areas must not overlap, or translucent strokes would be blended twice where they do.
    for (const PixelRect area : areas) {
        target.clear(area, ground);
        for (const Stroke* stroke : strokesIn(list, area)) {
            work.emplace_back(stroke, intersect(stroke->visible, area));
            const auto* content = std::get_if<PictureStroke>(&stroke->content);
            if (content) requests.push_back(rasterOf(*stroke, *content));
        }
    }
    // A frame of 540 by 960 takes 2,073,600 bytes, which allows the cache about 18.7 million.
    rasters_.prepare(requests, kCachedFrames * target.byteCount());
    for (const auto& [stroke, clip] : work) paint(*stroke, clip, target);
}

void Painter::paint(const Stroke& stroke, PixelRect clip, Bitmap& target) const {
    if (const auto* picture = std::get_if<PictureStroke>(&stroke.content)) {
        target.draw(rasters_.get(rasterOf(stroke, *picture)), stroke.area.x, stroke.area.y, clip, stroke.colour.alpha);
    } else if (const auto* text = std::get_if<TextStroke>(&stroke.content)) {
        paintText(*text, stroke.colour, clip, target);
    } else {
        target.fill(clip, stroke.colour);
    }
}

}  // namespace engine
