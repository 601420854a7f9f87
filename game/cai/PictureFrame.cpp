/*
 * Stacks a frame, a plain mount and the level's picture around one centre; a new level replaces
 * just the picture.
 */
#include "game/cai/PictureFrame.h"

#include "engine/scene/Layer.h"
#include "game/app/GameConstants.h"

namespace cizora {
namespace {

enum Tag { kPictureTag = 13, kMountTag = 16 };

constexpr double kPictureWidth = 572;
constexpr Size kMountSize{629.2, 459.8};
constexpr Colour kMountColour{240, 240, 240};

Vec2 centre() {
    return screen().at(0.5, 0.72);
}

}  // namespace

PictureFrame::PictureFrame() {
    add(picture("caiplay_frame.png"), centre());
    // Subtracting the mount's own centre puts its middle on that of the frame.
    add(tagged(kMountTag, std::make_shared<engine::ColourLayer>(kMountColour, kMountSize)),
        centre() - kMountSize.centre());
}

void PictureFrame::createImageUI(const std::string& imagename) {
    if (picture_) picture_->removeFromParent();
    picture_ = add(tagged(kPictureTag, picture(GameConstants::CAI_LEVEL_IMAGE_DIR + imagename)), centre());
    setVisible(picture_->hasPicture());
    // Scaling by width keeps the proportions: a picture 286 wide is doubled.
    if (picture_->hasPicture()) picture_->setScale(kPictureWidth / picture_->width());
}

}  // namespace cizora
