#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Picture;

/// Shows a picture, and takes its size. Without one it is empty and draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view pictureName);
    explicit Sprite(std::shared_ptr<const Picture> picture);

    void setPicture(std::string_view name);
    bool hasPicture() const { return picture_ != nullptr; }
    /// "" without a picture.
    std::string_view pictureName() const;

protected:
    void draw(const Canvas& canvas) const override;

private:
    std::shared_ptr<const Picture> picture_;
};

/// The size of a packaged picture in points; zero if there is none.
Size pictureSize(std::string_view name);

}  // namespace engine
