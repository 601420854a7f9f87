#pragma once

#include "engine/widgets/Label.h"

namespace engine {

/// One line of typed text, with the cursor at its end. It does not take touches: its screen opens the keyboard.
/// In a box (a style with a width and a height) it wraps from the top and keeps its end in view; without one it is
/// as large as its text.
class TextField final : public Node {
public:
    TextField(std::string placeholder, LabelStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    void openKeyboard();
    void closeKeyboard();

    // What the keyboard does. Line breaks and other control characters are dropped.
    void insert(std::string_view typed);
    void eraseLast();

private:
    Rect cursor() const;
    void showText();

    void onExit() override { closeKeyboard(); }
    void drawChildren(const Canvas& canvas) const override;

    // Far more than anybody types, but a stray paste should not stall the frame.
    static constexpr std::size_t kMaxLength = 2000;

    std::string placeholder_;
    std::string text_;
    LabelStyle style_;
    std::shared_ptr<Label> label_;
    bool cursorShown_ = false;
};

}  // namespace engine
