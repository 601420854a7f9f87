#pragma once

#include "engine/http/Detours.h"
#include "engine/http/Http.h"

namespace engine {

/// Sends the requests for some origins to others, through a client that outlives it.
class DetouredHttp final : public Http {
public:
    DetouredHttp(Http& client, Detours detours) : client_(client), detours_(std::move(detours)) {}

    void send(HttpRequest request, Completion completion) override {
        request.url = follow(detours_, request.url);
        client_.send(std::move(request), std::move(completion));
    }
    void deliver() override { client_.deliver(); }

private:
    Http& client_;
    Detours detours_;
};

}  // namespace engine
