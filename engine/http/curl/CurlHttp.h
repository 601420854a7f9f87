#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/http/Http.h"

namespace engine {

struct HttpLimits {
    Seconds connectTime{10};
    Seconds totalTime = kHttpTimeout;
    std::size_t bodyBytes = std::size_t{8} << 20U;
};

class TransferThread;

/// The real client. Destroying it abandons whatever is under way, at once and without completions.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void send(HttpRequest request, Completion completion) override;
    void deliver() override;

private:
    /// Completions hold game objects, so they never leave the main thread.
    std::map<std::uint64_t, Completion> completions_;
    std::uint64_t nextId_ = 0;
    std::unique_ptr<TransferThread> transfers_;
};

}  // namespace engine
