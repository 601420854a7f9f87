#pragma once

#include "game/app/Modal.h"
#include "game/data/ConfigRecords.h"

namespace cizora {

/// Either call comes after the popup has removed itself.
class JLGradeLayerDelegate {
public:
    virtual ~JLGradeLayerDelegate() = default;
    /// Answers the all-pass.
    virtual void jlgradeLayerPlayagain() = 0;
    /// Answers a promotion, which only the crossword mode has.
    virtual void jlgradeLayerContine() {}
};

/// Congratulates on a new grade, or on having passed every level of a mode.
class JLGradeLayer final : public Modal, public Created<JLGradeLayer> {
public:
    /// The all-pass.
    explicit JLGradeLayer(JLGradeLayerDelegate& delegate);
    /// The promotion to that grade.
    JLGradeLayer(JLGradeLayerDelegate& delegate, const GradeInfo& grade);
    void init();

    const std::string& getShareText() const { return shareText_; }

private:
    void menuCreate();
    void createInfoUI();
    void toShare();
    void toContine();
    void toPlayAgain();

    JLGradeLayerDelegate& delegate_;
    bool isAllPass_;
    std::string upperLine_;
    std::string lowerLine_;
    std::string shareText_;
    std::shared_ptr<Sprite> panel_;
};

}  // namespace cizora
