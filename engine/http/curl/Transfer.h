/*
 * Wraps one request in a curl easy handle, which joins the multi handle on construction and leaves
 * it on destruction. curl feeds the reply to receive(), and finish() turns the result into a
 * response.
 */
#pragma once

#include <curl/curl.h>

#include "engine/core/Handle.h"
#include "engine/http/curl/CurlHttp.h"

namespace engine {

/// One request on its way, as a member of a curl multi handle.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, const HttpLimits& limits);
    ~Transfer();
    // curl holds this object's address and a pointer into its form, so it must stay where it was
    // built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    HttpLane lane() const { return request_.lane; }
    HttpResponse finish(CURLcode result);

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }
    void setAddress();
    void setLimits(const HttpLimits& limits);
    void setForm();
    static std::size_t receive(const char* bytes, std::size_t size, std::size_t count, void* transfer);

    CURLM* multi_;
    HttpRequest request_;
    std::size_t maxBodyBytes_;
    std::string body_;
    Handle<curl_slist, curl_slist_free_all> headers_;
    // Declared last and so destroyed first, while the headers and the form that it points to still
    // exist.
    Handle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

}  // namespace engine
