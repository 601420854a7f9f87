/*
 * Shows one idiom as character tiles above a scrolling explanation, with a button that closes the
 * panel.
 */
#include "game/jielong/JLExplainLayer.h"

#include "game/ui/IdiomEntry.h"
#include "game/ui/ScrollingText.h"

namespace cizora {

void JLExplainLayer::init() {
    // Must come first: it creates `panel_`, against which the tiles and the text are placed.
    menuCreate();
    contentCreate();
}

void JLExplainLayer::menuCreate() {
    panel_ = add(picture("explain_bg.png"), screen().at(0.5, 0.6));
    const auto learned = menuItem({"public_learned_btn.png", "public_learned_on_btn.png"}, [this] { touchLearned(); });
    add(learned, panel_->at(0, -0.5) + learned->size().at(0, 0.7), 1);
}

void JLExplainLayer::contentCreate() {
    addCharacterTiles(*this, item_.name_split, panel_->at(0, 0.43));
    // The dictionary is consulted only when the level's own description is empty.
    const std::string words = item_.chenyu_descr.empty() ? dictionaryEntry(item_.name) : item_.chenyu_descr;
    add(scrollingText(words, panel_->size().part(0.9, 0.7)), panel_->at(-0.45, -0.32), 1);
}

}  // namespace cizora
