/*
 * Stands in for the clock, network and Java side of the platform, noting what the engine asks of
 * them. A request is recorded first, then either forwarded to a real client or left hanging until
 * a test or the `server` function answers it. Completions may send further requests, so each is
 * called only after the recorder's own state is up to date.
 */
#include "tests/rig/Recorders.h"

#include <ctime>
#include <stdexcept>
#include <utility>

namespace rig {

void WoundClock::wind(engine::Seconds elapsed) {
    steady_ += elapsed;
    shiftWallTime(elapsed);
}

void WoundClock::shiftWallTime(engine::Seconds offset) {
    // Rounding up to the clock's own tick lets even the smallest positive offset move the wall
    // time.
    wall_ += std::chrono::ceil<std::chrono::system_clock::duration>(offset);
}

void WoundClock::setLocalTime(int year, int month, int day, int hour, int minute, int second) {
    // `std::tm` counts months from 0 and years from 1900, so March 2026 becomes 2 and 126.
    std::tm local{second, minute, hour, day, month - 1, year - 1900};
    // A negative flag has `mktime` work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    wall_ = std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void HttpRecorder::send(engine::HttpRequest request, Completion completion) {
    requests.push_back(request);
    if (!forwardTo) {
        hanging_.emplace_back(std::move(request), std::move(completion));
        return;
    }
    ++*inFlight_;
    // The callback shares ownership of the counter, which therefore outlives the recorder if need
    // be. It counts down before completing, so a follow-up request sent by the completion brings
    // the count from 0 back to 1 and `awaitReplies` goes on waiting.
    forwardTo->send(std::move(request), [count = inFlight_, completion = std::move(completion)](const auto& response) {
        --*count;
        completion(response);
    });
}

void HttpRecorder::deliver() {
    if (forwardTo) forwardTo->deliver();
    if (!server) return;
    // The list is taken out whole, so requests sent by these completions join a fresh one and wait
    // for the next delivery.
    for (const auto& [request, completion] : std::exchange(hanging_, {})) {
        const auto body = server(request);
        completion({request.tag, body.has_value(), body.value_or("")});
    }
}

std::vector<engine::HttpRequest> HttpRecorder::tagged(std::string_view tag) const {
    auto result = requests;
    std::erase_if(result, [tag](const auto& request) { return request.tag != tag; });
    return result;
}

void HttpRecorder::complete(const engine::HttpResponse& response) {
    const auto found = std::ranges::find(hanging_, response.tag, [](const auto& entry) { return entry.first.tag; });
    if (found == hanging_.end()) throw std::logic_error("no request hangs with the tag " + response.tag);
    // Moved out and erased before the call, since the completion may add to the deque and
    // invalidate the iterator.
    const Completion completion = std::move(found->second);
    hanging_.erase(found);
    completion(response);
}

std::string JavaRecorder::callStatic(const engine::JavaCall& call) {
    std::string arguments;
    for (const auto& argument : call.arguments) {
        // Comparing addresses picks out the first argument, even when a later one has the same
        // value.
        if (&argument != &call.arguments.front()) arguments += ',';
        const bool* flag = std::get_if<bool>(&argument);
        arguments += flag ? (*flag ? "true" : "false") : std::get<std::string>(argument);
    }
    calls.push_back(call.method + "(" + arguments + ")");
    if (forwardTo) return forwardTo->callStatic(call);
    const auto answer = answers.find(call.method);
    return answer == answers.end() ? std::string() : answer->second;
}

}  // namespace rig
