/*
 * Walks the consent screen both ways, refusing it in one run and accepting it in the next. The
 * toast and the message box at the end are raised by the route itself, on top of the welcome
 * screen.
 */
#include "game/app/MessageBoxUtil.h"
#include "game/app/ToastUtil.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

const Route kLaunch{"launch", Route::Switches::Both, [](Tour& tour) {
                        tour.launch(tour.cash);
                        tour.snap("consent");
                        tour.tapPicture("agreement_refuse_btn.png");
                        tour.snap("consent-refused");

                        // The refusal has used up the first run, so the game is restarted and
                        // launched again to reach the accept button.
                        tour.restart();
                        tour.launch(tour.cash);
                        tour.tapPicture("agreement_ok_btn.png");
                        tour.snap("welcome");
                        cizora::ToastUtil::showToast("您已获得50金币");
                        tour.snap("toast");
                        cizora::showMessage(*engine::stage().runningScene(), "视频没有观看完成");
                        tour.snap("message-box");
                    }};

}  // namespace
}  // namespace tour
