#pragma once

namespace cizora {

enum class AdNetwork { None, Bud, Gdt };

/// The network that is open; when both are, the one that did not serve last, and "bud" to begin with.
AdNetwork alternate(bool budOpen, bool gdtOpen, AdNetwork last);

/// Calls the Java method with the network's name, unless there is no network.
void requestAd(const char* method, AdNetwork network);

}  // namespace cizora
