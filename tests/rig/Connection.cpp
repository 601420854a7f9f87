/*
 * Carries the rig's requests to a local server over real HTTP, yet keeps the game in step: send()
 * counts the requests, and deliver() blocks until as many replies have arrived, then completes
 * them.
 */
#include "tests/rig/Connection.h"

#include <thread>
#include <utility>

#include "engine/http/Detours.h"
#include "game/app/GameConstants.h"

namespace rig {

Connection::Connection(Rig& rig, LocalServer& server, const std::string& device) : rig_(rig), server_(server) {
    rig_.java.answers["getOpenUUIDValue"] = device;
    rig_.http.forwardTo = this;
}

Connection::~Connection() {
    rig_.http.forwardTo = nullptr;
}

void Connection::send(engine::HttpRequest request, Completion completion) {
    using namespace cizora::GameConstants;
    const std::string origin = server_.origin();
    request.url = engine::follow({{API_ORIGIN, origin}, {WEB_ORIGIN, origin}, {WX_ORIGIN, origin}}, request.url);
    // The server takes over the rig's time with each request, so both agree on the date after the
    // clock was moved.
    server_.setTime(std::chrono::system_clock::to_time_t(rig_.clock.wallTime()));
    ++sent_;
    client_.send(std::move(request), [this, completion = std::move(completion)](const auto& response) {
        arrived_.emplace_back([=] { completion(response); });
    });
}

// The client's own time-out bounds the wait.
void Connection::deliver() {
    for (client_.deliver(); arrived_.size() < sent_; client_.deliver()) std::this_thread::sleep_for(200us);
    // Reset before the completions run: a request sent by one of them belongs to the next
    // deliver().
    sent_ = 0;
    for (const auto& complete : std::exchange(arrived_, {})) complete();
}

}  // namespace rig
