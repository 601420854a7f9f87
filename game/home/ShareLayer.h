#pragma once

#include <optional>

#include "game/app/Created.h"
#include "game/app/Modal.h"

namespace cizora {

/// Shows the poster, and hands it to the Java side for a WeChat friend or the timeline.
class ShareLayer final : public Modal, public Created<ShareLayer> {
public:
    ShareLayer() : Modal(128) {}
    void init() { shareUICreate(); }

    /// Builds the poster with that text, and saves its picture once the popup has been seen. Call it once, before
    /// the layer is shown.
    void captureToShare(const std::string& words);

private:
    enum class Audience { Friend, Timeline };

    void shareUICreate();
    void toShareFriend() { shareTo(Audience::Friend); }
    void toShareTimeLine() { shareTo(Audience::Timeline); }
    void shareTo(Audience audience);
    void toGoBack();
    /// Paints the poster at its full size and writes it, unless that is done.
    void savePoster();

    std::shared_ptr<engine::Node> unsaved_;  ///< The poster, until its picture has been written.
    std::optional<std::string> imagePath_;   ///< Nothing when the poster could not be saved.
};

}  // namespace cizora
