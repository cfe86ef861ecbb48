#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/net/CurlLibrary.h"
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
    HttpTransfer(const CurlLibrary& curl, HttpJob job);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    std::uint64_t id() const { return job_.id; }
    CURL* handle() const { return handle_.get(); }
    HttpResponse finish(CURLcode result);

private:
    /// libcurl reads each value as the type that the option takes: long, curl_off_t or a pointer.
    template <class Value>
    void setopt(CURLoption option, Value value) {
        curl_.easySetopt(handle(), option, value);
    }
    void setMethodAndBody();
    void setHeaders();

    static size_t onBody(char* bytes, size_t, size_t count, void* self);
    static int onConnected(void* self, char*, char*, int, int);
    static int onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

    const CurlLibrary& curl_;
    HttpJob job_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_.slistFreeAll};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_.easyInit(), curl_.easyCleanup};
    std::string body_;
    curl_off_t bytesMoved_ = 0;
    std::chrono::steady_clock::time_point silenceEnds_ = std::chrono::steady_clock::time_point::max();
};

}  // namespace engine
