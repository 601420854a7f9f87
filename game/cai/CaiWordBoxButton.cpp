/*
 * Maps the state of a letter box to its picture and letter colour. Disabling the box is the lock:
 * each setter returns at once when the box is disabled, and nothing here enables it again.
 */
#include "game/cai/CaiWordBoxButton.h"

namespace cizora {
namespace {

constexpr int kLetterTag = 14;

constexpr auto kFilledPicture = "caiplay_box_yellow.png";
constexpr auto kCheckedPicture = "caiplay_box_checked.png";
constexpr auto kLockedPicture = "caiplay_box_red.png";

}  // namespace

CaiWordBoxButton::CaiWordBoxButton(const JieLongWordBoxPos& pos, const std::string& word)
    : LetterBox(kBlankPicture, pos, kLetterTag) {
    letter().setText(word);
}

void CaiWordBoxButton::setWordText(const std::string& word) {
    if (!isEnabled()) return;
    letter().setText(word);
    letter().setColour(kInk);
    if (!isEmpty()) setPicture(kFilledPicture);
}

void CaiWordBoxButton::setIsSucess(bool success) {
    if (!isEnabled()) return;
    // A wrong letter only turns red and can still be changed; a right one also locks the box.
    letter().setColour(success ? kWhite : kRed);
    if (!success) return;
    setPicture(kLockedPicture);
    setEnabled(false);
}

void CaiWordBoxButton::setCheckedBox(bool checked) {
    if (!isEnabled()) return;
    // Also clears the red left by a wrong answer.
    letter().setColour(kInk);
    if (checked) return setPicture(kCheckedPicture);
    setPicture(isEmpty() ? kBlankPicture : kFilledPicture);
}

}  // namespace cizora
