#include "game/jielong/WordBoxButton.h"

namespace cizora {
namespace {

using Status = JieLongWordBoxInfo::Status;

constexpr int kLetterTag = 12;

constexpr auto kGivenPicture = "jlplay_box_yellow.png";
constexpr auto kFilledPicture = "jlplay_box_white_red.png";
constexpr auto kCheckedPicture = "jlplay_box_checked.png";
constexpr auto kSolvedPicture = "jlplay_box_red.png";
constexpr auto kWrongPicture = "jlplay_box_error.png";

}  // namespace

WordBoxButton::WordBoxButton(JieLongWordBoxInfo info, const JieLongWordBoxPos& pos)
    : LetterBox(info.status == Status::Given ? kGivenPicture : kBlankPicture, pos, kLetterTag), info_(std::move(info)) {
    setEnabled(info_.status != Status::Given);
    if (info_.status != Status::Blank) letter().setText(info_.word);
}

void WordBoxButton::setWordText(const std::string& word) {
    letter().setText(word);
    setPicture(kFilledPicture);
}

void WordBoxButton::setIsSucess(bool solved) {
    isMarkedWrong_ = !solved;
    setEnabled(!solved);
    setPicture(solved ? kSolvedPicture : kWrongPicture);
    letter().setColour(solved ? kWhite : kInk);
}

void WordBoxButton::setCheckedBox(bool checked) {
    if (checked) return setPicture(kCheckedPicture);
    if (isEmpty()) {
        isMarkedWrong_ = false;
        setPicture(kBlankPicture);
    } else {
        setPicture(isMarkedWrong_ ? kWrongPicture : kFilledPicture);
    }
}

}  // namespace cizora
