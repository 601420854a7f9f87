#pragma once

#include "game/app/Look.h"
#include "game/ui/JieLongWordBoxPos.h"

namespace cizora {

/// A square button that shows one character, or none. Each play mode adds its own looks.
class LetterBox : public Button {
public:
    /// "" while it is empty.
    const std::string& getWordText() const { return letter_->text(); }
    bool isEmpty() const { return getWordText().empty(); }

protected:
    /// It starts empty, and in its place.
    LetterBox(std::string_view picture, const JieLongWordBoxPos& pos, int letterTag);

    Label& letter() { return *letter_; }

private:
    std::shared_ptr<Label> letter_;
};

}  // namespace cizora
