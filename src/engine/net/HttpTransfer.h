#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

/// A request on its way to the worker.
struct HttpJob {
    std::uint64_t id = 0;
    HttpRequest request;
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds readTimeout;
};

/// One request as libcurl runs it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpJob job);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    std::uint64_t id() const { return job_.id; }
    CURL* handle() const { return handle_.get(); }
    HttpResponse finish(CURLcode result);

private:
    void setMethodAndBody();
    void setHeaders();

    static size_t onBody(char* bytes, size_t, size_t count, void* self);
    static int onConnected(void* self, char*, char*, int, int);
    static int onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

    HttpJob job_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    std::string body_;
    curl_off_t bytesMoved_ = 0;
    std::chrono::steady_clock::time_point silenceEnds_ = std::chrono::steady_clock::time_point::max();
};

}  // namespace engine
