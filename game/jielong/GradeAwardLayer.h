#pragma once

#include "game/app/Modal.h"
#include "game/data/ConfigRecords.h"

namespace cizora {

class VideoOffer;

class GradeAwardLayerDelegate {
public:
    virtual ~GradeAwardLayerDelegate() = default;
    /// The coins are in the balance already.
    virtual void gradeAwardLayerGainSuccess(int coins) = 0;
    /// The close button was pressed. A video that has just ended may still pay after that.
    virtual void gradeAwardLayerGainClose() {}
};

/// Pays the coins of a new grade, at once or, if the grade says so, for a video.
class GradeAwardLayer final : public Modal, public Created<GradeAwardLayer> {
public:
    GradeAwardLayer(GradeAwardLayerDelegate& delegate, const GradeInfo& grade)
        : Modal(200), delegate_(delegate), grade_(grade) {}
    void init();

private:
    void createInfoUI();
    std::shared_ptr<Button> receiveButton();

    void gainTouchDown();
    void gainVideoTouchDown();
    void closeTouchDown();

    void addUserGoldCoin(bool forVideo);

    GradeAwardLayerDelegate& delegate_;
    GradeInfo grade_;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora
