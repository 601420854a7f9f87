#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"

namespace cizora {

/// The back button in the top-left corner, already in its place. It plays the click before `back`.
std::shared_ptr<MenuItem> backButton(Button::Handler back);

// Scenery as wide as the screen, in its place at the top or at the foot.
std::shared_ptr<Sprite> sky();
std::shared_ptr<Sprite> ground(std::string_view name = "page_shore.png");

inline constexpr auto kLanterns = "page_lanterns.png";

/// Adds an ornament midway between two heights, if the screen is tall enough to have left room for it there.
void fillGap(Node& page, std::string_view name, double bottom, double top);

/// A cream screen that is pushed over another, and pops itself.
class Page : public engine::ColourLayer {
public:
    Page() : ColourLayer(kCream) {}

protected:
    /// The title's centre lies `drop` of its own heights below the top.
    std::shared_ptr<Label> addTitle(std::string title, double drop);
    void addBackButton();
    /// The sky and the shore, for a page without a background of its own. Add them first.
    void addScenery();
};

}  // namespace cizora
