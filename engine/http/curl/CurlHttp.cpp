/*
 * Passes requests to the transfer thread and keeps their completions here, matched to the outcomes
 * by id.
 */
#include "engine/http/curl/CurlHttp.h"

#include "engine/http/curl/TransferThread.h"

namespace engine {

CurlHttp::CurlHttp(HttpLimits limits) : transfers_(std::make_unique<TransferThread>(limits)) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, Completion completion) {
    completions_.emplace(nextId_, std::move(completion));
    transfers_->submit({nextId_++, std::move(request)});
}

void CurlHttp::deliver() {
    for (const auto& [id, response] : transfers_->takeOutcomes()) {
        // Taken out of the map before it runs, so a completion may itself call send().
        const auto entry = completions_.extract(id);
        if (entry.mapped()) entry.mapped()(response);
    }
}

}  // namespace engine
