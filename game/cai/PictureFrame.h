#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The level's picture on its mount, in a frame. Add it at the origin of its screen.
class PictureFrame final : public Node {
public:
    PictureFrame();

    /// Without such a picture nothing shows.
    void createImageUI(const std::string& imagename);

private:
    std::shared_ptr<Sprite> picture_;
};

}  // namespace cizora
