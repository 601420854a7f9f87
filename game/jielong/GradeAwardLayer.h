#pragma once

#include "game/app/Modal.h"
#include "game/data/ConfigRecords.h"

namespace cizora {

class VideoOffer;

/// Exactly one of the two comes, once.
class GradeAwardLayerDelegate {
public:
    virtual ~GradeAwardLayerDelegate() = default;
    /// The coins are in the balance already.
    virtual void gradeAwardLayerGainSuccess(int coins) = 0;
    virtual void gradeAwardLayerGainClose() = 0;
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
    void toCloseLayerTimer() override;

    void addUserGoldCoin(bool forVideo);
    void decline();

    GradeAwardLayerDelegate& delegate_;
    GradeInfo grade_;
    bool answered_ = false;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora
