/*
 * Calls one ad's Java methods and passes its events to the delegate that asked last.
 */
#include "game/bridge/FullScreenAdAdapter.h"

#include "game/app/AppActivity.h"

namespace cizora {

void FullScreenAdAdapter::request(FullScreenAdDelegate& delegate) {
    // Set before the call, so that an event raised during it already finds its receiver.
    delegate_ = &delegate;
    AppActivity::call(requestMethod_);
}

void FullScreenAdAdapter::show(FullScreenAdDelegate& delegate) {
    delegate_ = &delegate;
    AppActivity::call(showMethod_);
}

void FullScreenAdAdapter::willShow() const {
    if (delegate_) delegate_->adWillShow();
}

void FullScreenAdAdapter::finished(bool rewarded) const {
    if (delegate_) delegate_->adFinished(rewarded);
}

}  // namespace cizora
