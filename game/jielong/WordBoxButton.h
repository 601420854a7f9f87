#pragma once

#include "game/jielong/CrosswordPuzzle.h"
#include "game/ui/LetterBox.h"

namespace cizora {

/// A cell of the crossword, or a candidate. Its picture tells what state it is in.
class WordBoxButton final : public LetterBox {
public:
    /// Its size is that of every box.
    static constexpr auto kBlankPicture = "jlplay_box_white.png";

    WordBoxButton(JieLongWordBoxInfo info, const JieLongWordBoxPos& pos);

    const JieLongWordBoxInfo& getWordBoxInfo() const { return info_; }

    /// Shows what the player has put here.
    void setWordText(const std::string& word);
    /// Solved, which is final, or else wrong.
    void setIsSucess(bool solved);
    /// Whether the cursor is on it.
    void setCheckedBox(bool checked);

private:
    JieLongWordBoxInfo info_;
    bool isMarkedWrong_ = false;
};

}  // namespace cizora
