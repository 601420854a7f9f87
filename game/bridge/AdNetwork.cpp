/*
 * Chooses between two ad networks and passes the chosen one's name to the Java side.
 */
#include "game/bridge/AdNetwork.h"

#include "game/app/AppActivity.h"

namespace cizora {

AdNetwork alternate(bool budOpen, bool gdtOpen, AdNetwork last) {
    // With both open, Bud is followed by Gdt, and Gdt or None by Bud.
    if (gdtOpen && (!budOpen || last == AdNetwork::Bud)) return AdNetwork::Gdt;
    return budOpen ? AdNetwork::Bud : AdNetwork::None;
}

void requestAd(const char* method, AdNetwork network) {
    if (network != AdNetwork::None) AppActivity::call(method, network == AdNetwork::Bud ? "bud" : "gdt");
}

}  // namespace cizora
