/*
 * Boots a game with the cash features switched on and holds the touches that the cash screen tests
 * share. The helpers act on whatever is showing, so a test has to open a screen first, for example
 * with openAccountHub(). Each finds its target by picture name or by text.
 */
#pragma once

#include "engine/storage/Files.h"
#include "engine/widgets/TableView.h"
#include "game/app/Doors.h"
#include "game/app/PopWinLayer.h"
#include "game/app/UserDefaultUtil.h"
#include "tests/rig/GameTest.h"

namespace cizora {

inline constexpr auto kBack = "public_back_btn.png";
inline constexpr auto kWithdraw = "cash_wallet_cash_btn.png";
inline constexpr auto kWithdrawalDoor = "cash_home_money.png";
inline constexpr auto kWalletDoor = "cash_home_lucky_bag.png";
inline constexpr auto kReferralDoor = "main_btn/main_share_profit_coin.png";
inline constexpr auto kCodeDoor = "cash_home_input_code.png";

/// A game with the cash features on, and the moves that all of its cash screens take.
class CashFixture : public rig::GameTest {
protected:
    using Player = UserDefaultUtil;

    CashFixture() { boot(rig::Cash::On); }

    void openAccountHub() {
        doors::openAccountHub();
        settle();
    }

    /// Reads the message box and dismisses it; "" when there is none.
    std::string message() {
        // The last of all texts on show is taken as the message, which relies on the box lying on
        // top. It is read before the tap, because the tap dismisses the box.
        if (!shows<PopWinLayer>()) return "";
        std::string words = texts().back();
        tapPicture("popwin_ok_btn.png");
        return words;
    }

    void submitCode(const std::string& code) {
        tapPicture("cash_invitation_bg.png");
        type(code);
        tapPicture("public_submit_btn.png");
    }

    void closeGreeting() {
        tapPicture("public_close2_btn.png");
        wait(kCloseDelay);
    }

    void scrollToEnd() {
        stage().turnWheel(topmost<engine::TableView>().screenBounds().centre(), 10'000);
        settle();
    }

    // The words must belong to a Label on show; another type makes the reference cast throw
    // std::bad_cast.
    Colour colourOf(std::string_view words) const { return dynamic_cast<Label&>(*findText(words)).colour(); }
};

}  // namespace cizora
