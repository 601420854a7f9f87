/*
 * Presents an idiom in two ways: as a row of character tiles and as the text of its dictionary
 * entry.
 */
#include "game/ui/IdiomEntry.h"

#include "game/app/CustomStringUtil.h"
#include "game/data/DBDataAccess.h"

namespace cizora {
namespace {

// In widths of a tile.
constexpr double kFirstTile = -1.7;
// Four pieces stand at -1.7, -0.5, 0.7 and 1.9 widths from the middle, 0.2 apart. The start does
// not depend on the number of pieces, so a longer text only runs further right.
constexpr double kTilePitch = 1.2;

}  // namespace

void addCharacterTiles(Node& layer, const std::string& split, Vec2 middle) {
    double offset = kFirstTile;
    for (const std::string& character : CustomStringUtil::splitStr(split, "|")) {
        const auto tile = picture("public_word_bg.png");
        tile->add(boldText(character, 36, kDarkBrown), tile->size().centre());
        layer.add(tile, middle + tile->size().at(offset, 0), 1);
        offset += kTilePitch;
    }
}

std::string dictionaryEntry(const std::string& idiom) {
    if (idiom.empty()) return {};
    const ChengyuBaseInfo entry = DBDataAccess::getInstance()->getChengyuBaseInfo(idiom);
    // An id of 0 or less counts as no entry, which keeps bare headings from being shown.
    if (entry.id <= 0) return {};
    return "\n【拼音】：" + entry.pinyin + "\n\n【解释】：" + entry.explanation + "\n\n【出处】：" + entry.derivation +
           "\n\n【示例】:" + entry.example;
}

}  // namespace cizora
