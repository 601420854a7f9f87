#pragma once

#include "game/jielong/RefillDialog.h"

namespace cizora {

class AnswerTipLayerDelegate {
public:
    virtual ~AnswerTipLayerDelegate() = default;
    /// The player has earned what the dialog of that type offered; adding it is the delegate's job.
    virtual void answerTipLayerGainTipSuccess(int type) = 0;
};

/// Offers more tips or, in the picture mode, more filters.
class AnswerTipLayer final : public RefillDialog, public Created<AnswerTipLayer> {
public:
    enum Type { kTips = 1, kFilters = 2 };

    AnswerTipLayer(AnswerTipLayerDelegate& delegate, int type);
    void init();

private:
    void menuCreate();
    void createTipUI();
    void refillEarned() override { delegate_.answerTipLayerGainTipSuccess(type_); }

    AnswerTipLayerDelegate& delegate_;
    int type_;
};

}  // namespace cizora
