/*
 * Runs the transfers on a thread of its own. submit() and takeOutcomes() trade jobs and outcomes
 * with it under the mutex, while `queue_` and `running_` are touched by that thread alone. Each
 * round starts jobs, lets curl work, collects what has ended, and sleeps if nothing has.
 */
#include "engine/http/curl/TransferThread.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// curl shortens the wait to its own next time-out.
constexpr int kUntilWoken = std::numeric_limits<int>::max();

}  // namespace

// The thread is the last member, so it starts when the others are ready and is joined before they
// are destroyed.
TransferThread::TransferThread(HttpLimits limits)
    : limits_(limits), multi_(curl_multi_init()), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void TransferThread::submit(Job job) {
    const std::lock_guard lock(mutex_);
    submitted_.push_back(std::move(job));
    curl_multi_wakeup(multi_.get());
}

std::vector<TransferThread::Outcome> TransferThread::takeOutcomes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void TransferThread::run(const std::stop_token& stop) {
    // Without this, destruction would wait for the poll to end by itself.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
        startJobs();
        int unfinished = 0;
        curl_multi_perform(multi_.get(), &unfinished);
        // An ended transfer may make way for the next queued job, so another round comes before
        // any sleep. A wakeup sent ahead of the poll is not lost: it makes the poll return at
        // once.
        if (!collectEnded()) curl_multi_poll(multi_.get(), nullptr, 0, kUntilWoken, nullptr);
    }
}

void TransferThread::startJobs() {
    std::unique_lock lock(mutex_);
    std::vector<Job> jobs = std::exchange(submitted_, {});
    // Transfers are set up outside the lock, so submit() need not wait for that.
    lock.unlock();

    for (Job& job : jobs) {
        if (job.request.lane == HttpLane::Immediate) {
            start(std::move(job));
        } else {
            queue_.push_back(std::move(job));
        }
    }
    const auto isQueued = [](const auto& entry) { return entry.second.lane() == HttpLane::Queued; };
    // One queued transfer runs at a time; immediate ones do not hold it up.
    if (queue_.empty() || std::ranges::any_of(running_, isQueued)) return;
    start(std::move(queue_.front()));
    queue_.pop_front();
}

void TransferThread::start(Job&& job) {
    // Built inside the map, as a Transfer can be neither copied nor moved.
    running_.try_emplace(job.id, multi_.get(), std::move(job.request), limits_);
}

bool TransferThread::collectEnded() {
    bool any = false;
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
        const auto ended =
            std::ranges::find(running_, message->easy_handle, [](const auto& entry) { return entry.second.handle(); });
        // The message is used up before the erase, because removing the handle from curl
        // invalidates it.
        Outcome outcome{ended->first, ended->second.finish(message->data.result)};
        running_.erase(ended);
        const std::lock_guard lock(mutex_);
        outcomes_.push_back(std::move(outcome));
        any = true;
    }
    return any;
}

}  // namespace engine
