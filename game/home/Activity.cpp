/*
 * Lays out the contents of a prize popup and sends won coins flying, with distances taken from the
 * parts' own sizes so that the spacing follows the art.
 */
#include "game/home/Activity.h"

#include "game/app/ToastUtil.h"
#include "game/ui/Flights.h"

namespace cizora {
namespace {

constexpr Colour kPrizeGold{255, 223, 87};

}  // namespace

void toastUnfinishedVideo() {
    ToastUtil::showToast("视频没有观看完成!");
}

std::shared_ptr<Button> addPrize(Node& popup, Vec2 centre, const PrizeLook& look, Button::Handler receive) {
    const auto prize = popup.add(picture(look.picture), centre);
    const auto words = popup.add(boldText(look.words, 52, kPrizeGold), prize->at(0, -look.wordsDrop));
    const auto take = button(look.button, std::move(receive));
    // The button hangs 1.2 of its own heights below the words: one that is 100 high stands 120
    // below their position.
    return popup.add(take, words->position() - take->size().at(0, 1.2));
}

void flyCoinsToBalance(Node& popup, const Node& source, std::function<void()> landed) {
    flyCoins(popup, source, {.target = screen().at(0.2, 1), .landed = std::move(landed)});
}

}  // namespace cizora
