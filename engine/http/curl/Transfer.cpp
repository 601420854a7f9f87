#include "engine/http/curl/Transfer.h"

#include <arpa/inet.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr auto kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

long milliseconds(Seconds time) {
    return std::chrono::ceil<std::chrono::milliseconds>(time).count();
}

/// "" for an address that has no scheme or cannot be read.
std::string partOf(const std::string& url, CURLUPart part) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), part, &text, 0);
    }
    const Handle<char, curl_free> owned(text);
    return text ? text : "";
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) != 1) return host == "localhost" || host == "[::1]";
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace

Transfer::Transfer(CURLM* multi, HttpRequest request, const HttpLimits& limits)
    : multi_(multi), request_(std::move(request)), maxBodyBytes_(limits.bodyBytes) {
    setAddress();
    setLimits(limits);
    if (request_.method == HttpMethod::Post) setForm();
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    // curl sends a request again when a kept connection dies under it, and a grant of coins must not count twice.
    set(CURLOPT_FORBID_REUSE, 1L);
    curl_multi_add_handle(multi_, handle());
}

Transfer::~Transfer() {
    curl_multi_remove_handle(multi_, handle());
}

void Transfer::setAddress() {
    const std::string host = partOf(request_.url, CURLUPART_HOST);
    // Without an address the transfer fails; given one that lacks a scheme, curl would guess.
    if (!host.empty()) set(CURLOPT_URL, request_.url.c_str());
    if (isLoopback(host)) set(CURLOPT_PROXY, "");
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
}

void Transfer::setLimits(const HttpLimits& limits) {
    set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTime));
    set(CURLOPT_TIMEOUT_MS, milliseconds(limits.totalTime));
    set(CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs is left behind rather than waited for.
    set(CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::setForm() {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
    // Asking leave to send a long form costs a second where the server doesn't answer the question.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    set(CURLOPT_HTTPHEADER, headers_.get());
}

std::size_t Transfer::receive(const char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    const std::size_t length = size * count;
    if (self.body_.size() + length > self.maxBodyBytes_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, length);
    return length;
}

HttpResponse Transfer::finish(CURLcode result) {
    if (result == CURLE_OK) return {request_.tag, true, std::move(body_)};
    // Host and path alone: a query may hold secrets.
    log("request to {}{} failed: {}", partOf(request_.url, CURLUPART_HOST), partOf(request_.url, CURLUPART_PATH),
        result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
    return {request_.tag, false, {}};
}

}  // namespace engine
