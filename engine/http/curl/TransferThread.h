#pragma once

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/curl/Transfer.h"

namespace engine {

/// Carries out all transfers on one thread, which sleeps while there are none.
class TransferThread {
public:
    struct Job {
        std::uint64_t id;
        HttpRequest request;
    };
    struct Outcome {
        std::uint64_t id;
        HttpResponse response;
    };

    explicit TransferThread(HttpLimits limits);

    void submit(Job job);
    /// In the order in which the transfers ended.
    std::vector<Outcome> takeOutcomes();

private:
    void run(const std::stop_token& stop);
    void startJobs();
    void start(Job&& job);
    /// False if none has ended.
    bool collectEnded();

    const HttpLimits limits_;
    const Handle<CURLM, curl_multi_cleanup> multi_;

    std::mutex mutex_;
    std::vector<Job> submitted_;
    std::vector<Outcome> outcomes_;

    // The thread's own.
    std::deque<Job> queue_;
    std::map<std::uint64_t, Transfer> running_;

    std::jthread thread_;
};

}  // namespace engine
