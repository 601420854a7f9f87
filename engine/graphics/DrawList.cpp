/*
 * Finds what must be repainted between two frames, by pairing equal strokes and merging the areas
 * of all others into separate rectangles.
 */
#include "engine/graphics/DrawList.h"

#include <span>

namespace engine {
namespace {

void addArea(std::vector<PixelRect>& areas, PixelRect area) {
    const auto overlaps = [&area](PixelRect other) { return !intersect(area, other).empty(); };
    for (auto other = std::ranges::find_if(areas, overlaps); other != areas.end();
         other = std::ranges::find_if(areas, overlaps)) {
        // The grown rectangle may now touch areas that were clear of the first one, so the search
        // starts again from the beginning.
        area = enclose(area, *other);
        areas.erase(other);
    }
    areas.push_back(area);
}

}  // namespace

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after) {
    // Strokes that pair up in order leave their pixels alone; all others are changes.
    std::vector<PixelRect> areas;
    auto unpaired = before.begin();
    for (const Stroke& stroke : after) {
        // Searches only forwards, which keeps pairs in order. From A, B, C to A, C, the skipped B
        // is marked as changed.
        const auto twin = std::find(unpaired, before.end(), stroke);
        if (twin == before.end()) {
            addArea(areas, stroke.visible);
            continue;
        }
        for (; unpaired != twin; ++unpaired) addArea(areas, unpaired->visible);
        ++unpaired;
    }
    for (; unpaired != before.end(); ++unpaired) addArea(areas, unpaired->visible);
    return areas;
}

}  // namespace engine
