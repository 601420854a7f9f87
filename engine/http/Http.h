#pragma once

#include <functional>
#include <string>

#include "engine/core/Time.h"

namespace engine {

/// No transfer takes longer than this, once it has started.
inline constexpr Seconds kHttpTimeout{30};

enum class HttpMethod { Get, Post };

/// Queued requests go out one after the other, in order; an immediate one starts at once.
enum class HttpLane { Queued, Immediate };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;  ///< A POST's form.
    std::string tag;   ///< The caller's own; it comes back with the response.
    HttpLane lane = HttpLane::Queued;
};

struct HttpResponse {
    std::string tag;
    bool succeeded = false;  ///< The transfer finished, whatever its status.
    std::string body;
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Returns at once; the completion runs inside a later `deliver`.
    virtual void send(HttpRequest request, Completion completion) = 0;
    /// Runs the completions of finished transfers. The frame loop calls it.
    virtual void deliver() = 0;
};

}  // namespace engine
