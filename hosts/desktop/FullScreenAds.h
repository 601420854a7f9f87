#pragma once

#include <deque>

#include "hosts/desktop/AdCard.h"

namespace cizora::desktop {

/// Shows ad cards over the scenes, one at a time. Each show is answered by one will-show and one finished call,
/// both from the frame loop.
class FullScreenAds {
public:
    struct Ad {
        AdCard::Kind kind;
        std::function<void()> willShow;
        AdCard::EndHandler finished;
    };

    void show(Ad ad);

private:
    void showFirst();
    void finishFirst(bool seenOut);

    std::deque<Ad> waiting_;  ///< The first is on the screen.
};

}  // namespace cizora::desktop
