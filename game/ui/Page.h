#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"

namespace cizora {

/// The back button in the top-left corner, already in its place. It plays the click before `back`.
std::shared_ptr<MenuItem> backButton(Button::Handler back);

/// A cream screen that is pushed over another, and pops itself.
class Page : public engine::ColourLayer {
public:
    Page() : ColourLayer(kCream) {}

protected:
    /// The title's centre lies `drop` of its own heights below the top.
    std::shared_ptr<Label> addTitle(std::string title, double drop);
    void addBackButton();
};

}  // namespace cizora
