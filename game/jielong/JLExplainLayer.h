#pragma once

#include "game/app/Modal.h"
#include "game/data/ContentRecords.h"

namespace cizora {

/// Explains one idiom of a solved crossword: in the level's own words if it has any, else in the dictionary's.
class JLExplainLayer final : public Modal, public Created<JLExplainLayer> {
public:
    explicit JLExplainLayer(const ChengyuLevelItemInfo& item) : Modal(200), item_(item) {}
    void init();

private:
    void menuCreate();
    void contentCreate();
    void touchLearned() { closeTouchDown(); }

    ChengyuLevelItemInfo item_;
    std::shared_ptr<Sprite> panel_;
};

}  // namespace cizora
