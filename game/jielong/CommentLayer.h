#pragma once

#include "game/app/Modal.h"

namespace cizora {

/// Asks the player to rate the game in the app store. The answer is not kept.
class CommentLayer final : public Modal, public Created<CommentLayer> {
public:
    /// The enjoy form asks the same in other words.
    explicit CommentLayer(bool isEnjoy) : Modal(200), isEnjoy_(isEnjoy) {}
    void init() { createCommentUI(); }

private:
    void createCommentUI();
    void toOK();
    void toCancel();

    bool isEnjoy_;
};

}  // namespace cizora
