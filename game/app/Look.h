#pragma once

#include <string>

#include "engine/Runtime.h"
#include "engine/display/Letterbox.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// The words that every screen is written in: the palette, pictures, text and buttons.
namespace cizora {

using namespace std::chrono_literals;
namespace act = engine::act;
using engine::Button;
using engine::Colour;
using engine::kWhite;
using engine::Label;
using engine::MenuItem;
using engine::Node;
using engine::pictureSize;
using engine::Rect;
using engine::Seconds;
using engine::Size;
using engine::Sprite;
using engine::stage;
using engine::Vec2;

inline constexpr Colour kBrown{154, 94, 0};
inline constexpr Colour kWarmBrown{154, 95, 0};
inline constexpr Colour kDarkBrown{91, 55, 21};
inline constexpr Colour kFadedBrown{196, 176, 145};
inline constexpr Colour kInk{54, 54, 54};
inline constexpr Colour kRed{228, 38, 0};
inline constexpr Colour kOrange{253, 152, 2};
inline constexpr Colour kCream{255, 239, 194};

inline constexpr auto kGameFont = "fonts/SourceHanSansCN-Normal.ttf";

/// Every screen is laid out to hold from 9:16 to 9:20: a wider screen shows bars beside the backgrounds, and a
/// narrower one above and below the home scene's. A window of another shape shows the nearest of them.
inline constexpr engine::ShapeRange kScreenShapes{{9, 16}, {9, 20}};

/// The z-order at which a screen adds its popups.
inline constexpr int kPopupZ = 3;

inline Size screen() {
    return stage().size();
}

/// Gives a node the tag by which it is found again.
template <class T>
std::shared_ptr<T> tagged(int tag, std::shared_ptr<T> node) {
    node->setTag(tag);
    return node;
}

std::shared_ptr<Sprite> picture(std::string_view name);
/// A picture that is scaled to the height of the screen and centred on it.
std::shared_ptr<Sprite> backdrop(std::string_view name);

/// What a text may have beyond its size and colour.
struct TextOptions {
    engine::Align align = engine::Align::Centre;
    double lineSpacing = 0;
    double width = 0;   ///< Wraps at this width.
    double height = 0;  ///< Sits in the middle of a box this tall.
};

engine::LabelStyle textStyle(double size, Colour colour, const TextOptions& options = {});
std::shared_ptr<Label> text(std::string words, double size, Colour colour, const TextOptions& options = {});
std::shared_ptr<Label> boldText(std::string words, double size, Colour colour, const TextOptions& options = {});

/// A control's pictures; either may be left out.
struct Pair {
    std::string_view normal;
    std::string_view pressed;
};

// Handlers play the click themselves, since a few are silent or ring a coin instead.

/// Fires on touch-down.
std::shared_ptr<Button> button(Pair pictures, Button::Handler handler);
/// A button that shows nothing of its own.
std::shared_ptr<Button> touchArea(Size size, Button::Handler handler);
/// Fires on release.
std::shared_ptr<MenuItem> menuItem(Pair pictures, Button::Handler handler);

}  // namespace cizora
