#pragma once

#include "game/app/Modal.h"

namespace cizora {

struct PopWinInfo {
    static constexpr int kOkOnly = 1;

    std::string tag;  ///< Handed back to the delegate.
    std::string title;
    std::string content;
    int buttonType = kOkOnly;  ///< Any other value adds a cancel button.
};

class PopWinLayerDelegate {
public:
    virtual ~PopWinLayerDelegate() = default;
    virtual void popWinLayerOK(const std::string& /*tag*/) {}
    virtual void popWinLayerCancel(const std::string& /*tag*/) {}
};

/// An alert that stays until one of its buttons is pressed.
class PopWinLayer final : public Modal, public Created<PopWinLayer> {
public:
    PopWinLayer(PopWinInfo info, PopWinLayerDelegate& delegate);
    void init() { creatAlertPopUI(); }

private:
    void creatAlertPopUI();
    void toOK();
    void toCancel();

    PopWinInfo info_;
    PopWinLayerDelegate& delegate_;
};

}  // namespace cizora
