#include "engine/widgets/TextField.h"

#include "engine/Runtime.h"
#include "engine/display/Display.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::uint8_t kPlaceholderAlpha = 120;
constexpr double kCursorWidth = 3;
constexpr Seconds kBlinkInterval{0.5};

PixelRect inFrame(Rect area) {
    const double scale = display().frameSize().width / stage().size().width;
    const auto pixels = [scale](double points) { return static_cast<int>(points * scale); };
    return {pixels(area.x), pixels(stage().size().height - area.top()), pixels(area.width), pixels(area.height)};
}

}  // namespace

TextField::TextField(std::string placeholder, LabelStyle style)
    : placeholder_(std::move(placeholder)), style_(std::move(style)) {
    setAnchor({0.5, 0.5});
    label_ = add(std::make_shared<Label>("", LabelStyle{style_.font, style_.colour, style_.paragraph}));
    label_->setAnchor({0, 0});
    showText();
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    showText();
}

void TextField::insert(std::string_view typed) {
    std::u32string characters = decodeUtf8(text_) + decodeUtf8(typed);
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; });
    setText(encodeUtf8(characters.substr(0, kMaxLength)));
}

void TextField::eraseLast() {
    std::u32string characters = decodeUtf8(text_);
    if (!characters.empty()) characters.pop_back();
    setText(encodeUtf8(characters));
}

void TextField::showText() {
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setColour(text_.empty() ? style_.colour.withAlpha(kPlaceholderAlpha) : style_.colour);
    setSize({label_->width(), style_.height > 0 ? style_.height : label_->height()});
    const double spare = height() - label_->height();
    label_->setPosition({0, text_.empty() ? spare : std::max(spare, 0.0)});
}

void TextField::openKeyboard() {
    if (!isRunning()) return;
    if (stage().focus()) stage().focus()->closeKeyboard();
    stage().setFocus(this);
    display().showKeyboard(inFrame(screenBounds()));
    cursorShown_ = true;
    timers().every("blink", kBlinkInterval, [this] { cursorShown_ = !cursorShown_; });
}

void TextField::closeKeyboard() {
    if (stage().focus() != this) return;
    stage().setFocus(nullptr);
    display().hideKeyboard();
    cursorShown_ = false;
    timers().cancelAll();
}

Rect TextField::cursor() const {
    const TextLayout& layout = label_->layout();
    if (layout.glyphs.empty()) return {0, 0, kCursorWidth, label_->height()};
    const Rect box = layout.boxOf(text_.empty() ? layout.glyphs.front() : layout.glyphs.back());
    return {text_.empty() ? box.x : box.right(), box.y, kCursorWidth, box.height};
}

void TextField::drawChildren(const Canvas& canvas) const {
    Node::drawChildren(canvas.clippedTo(ownBounds()));
    if (cursorShown_) canvas.transformed(label_->toParent()).fill(cursor(), style_.colour);
}

}  // namespace engine
