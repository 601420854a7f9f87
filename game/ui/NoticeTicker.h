#pragma once

#include "game/app/Look.h"
#include "game/net/ReplyRecords.h"

namespace cizora {

/// A line that shows the server's notices one after another. It is empty until three seconds after the first come.
class NoticeTicker final : public Label {
public:
    /// No notice is shown wider than `room`.
    explicit NoticeTicker(engine::LabelStyle style, double room = 560) : Label("", std::move(style)), room_(room) {}

    void setNotices(const NoticeList& list);

private:
    void showNext();

    double room_;
    std::vector<std::string> notices_;
    std::size_t next_ = 0;
};

}  // namespace cizora
