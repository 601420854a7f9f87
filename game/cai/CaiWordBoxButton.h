#pragma once

#include "game/ui/LetterBox.h"

namespace cizora {

/// An answer box of the picture mode, or a candidate. Once a tip has locked it, it stays as it is.
class CaiWordBoxButton final : public LetterBox {
public:
    /// Its size is that of every box.
    static constexpr auto kBlankPicture = "caiplay_box_white.png";

    /// A candidate shows its `word` from the start.
    explicit CaiWordBoxButton(const JieLongWordBoxPos& pos, const std::string& word = {});

    /// Shows what the player has put here. An emptied box keeps its picture.
    void setWordText(const std::string& word);
    /// Locked as right, or else part of a wrong answer.
    void setIsSucess(bool success);
    /// Whether the cursor is on it.
    void setCheckedBox(bool checked);
};

}  // namespace cizora
