#pragma once

#include "engine/widgets/TextField.h"
#include "game/app/Listening.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/Page.h"

namespace cizora {

class HttpRequestUtil;

/// A page on which the player types something for the server: a field in its frame, a submit button and some help.
class FormPage : public Page, protected HttpRequestUtilDelegate {
protected:
    struct Form {
        std::string title;
        std::shared_ptr<Sprite> frame;  ///< Already in its place.
        std::shared_ptr<engine::TextField> field;
        Button::Handler submit;
        std::string help;
    };

    void createForm(Form form);
    engine::TextField& field() { return *field_; }
    /// Closes the keyboard and awaits the reply to whatever is sent through the client that it gives back.
    HttpRequestUtil& beginRequest();

private:
    std::shared_ptr<Label> addHelp(const std::string& words, const Node& submit);
    void addSceneryBelow(double y);

    engine::TouchClaim onTouchBegan(Vec2 point) override;
    void onExit() override { replies_.reset(); }

    std::shared_ptr<Sprite> frame_;
    std::shared_ptr<engine::TextField> field_;
    Listening replies_;
};

}  // namespace cizora
