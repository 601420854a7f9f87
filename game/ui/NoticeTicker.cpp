#include "game/ui/NoticeTicker.h"

#include "game/ui/Fitting.h"

namespace cizora {
namespace {

constexpr Seconds kInterval = 3s;
// The line blinks, so that a notice is seen to be new.
constexpr Seconds kBlank = 0.1s;

}  // namespace

void NoticeTicker::setNotices(const NoticeList& list) {
    notices_ = list.noticelist;
    timers().every("next", kInterval, [this] { showNext(); });
}

void NoticeTicker::showNext() {
    if (next_ >= notices_.size()) next_ = 0;
    if (notices_.empty()) return;
    const std::string& notice = notices_[next_++];
    if (notice.empty()) return;
    setVisible(false);
    run(act::sequence(
        {act::wait(kBlank), act::show(), act::call([this, notice] { setFittedText(*this, notice, room_); })}));
}

}  // namespace cizora
