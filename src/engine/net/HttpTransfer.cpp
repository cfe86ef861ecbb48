#include "engine/net/HttpTransfer.h"

#include <utility>

namespace engine {
namespace {

constexpr size_t kLargestBody = 16 << 20;
constexpr long kMostRedirects = 5;
/// Ends a transfer that a server keeps alive one byte at a time.
constexpr long kLongestTransferSeconds = 120;
constexpr const char* kProtocols = "http,https";

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

HttpTransfer::HttpTransfer(const CurlLibrary& curl, HttpJob job) : curl_(curl), job_(std::move(job)) {
    setopt(CURLOPT_URL, job_.request.url.c_str());
    setopt(CURLOPT_PROTOCOLS_STR, kProtocols);
    setopt(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    if (job_.request.followRedirects) {
        setopt(CURLOPT_FOLLOWLOCATION, 1L);
        setopt(CURLOPT_MAXREDIRS, kMostRedirects);
        // A moved address must not turn a write into a read that then passes for its success.
        setopt(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    }
    setopt(CURLOPT_ACCEPT_ENCODING, "");
    if (isLoopback(job_.request.url)) setopt(CURLOPT_PROXY, "");

    // Signals belong to the Java VM, and quitting must not wait for a name lookup.
    setopt(CURLOPT_NOSIGNAL, 1L);
    setopt(CURLOPT_QUICK_EXIT, 1L);

    setopt(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job_.connectTimeout.count()));
    setopt(CURLOPT_TIMEOUT, kLongestTransferSeconds);
    setopt(CURLOPT_PREREQFUNCTION, &onConnected);
    setopt(CURLOPT_PREREQDATA, this);
    setopt(CURLOPT_NOPROGRESS, 0L);
    setopt(CURLOPT_XFERINFOFUNCTION, &onProgress);
    setopt(CURLOPT_XFERINFODATA, this);
    setopt(CURLOPT_WRITEFUNCTION, &onBody);
    setopt(CURLOPT_WRITEDATA, this);

    setMethodAndBody();
    setHeaders();
}

void HttpTransfer::setMethodAndBody() {
    const HttpRequest& request = job_.request;
    if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
        setopt(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        setopt(CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method == HttpMethod::Put) setopt(CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::Delete) setopt(CURLOPT_CUSTOMREQUEST, "DELETE");
}

void HttpTransfer::setHeaders() {
    // The empty "Expect" saves a round trip before a large body.
    headers_.reset(curl_.slistAppend(nullptr, "Expect:"));
    for (const auto& line : job_.request.headers) {
        if (line.find_first_of("\r\n") == std::string::npos) curl_.slistAppend(headers_.get(), line.c_str());
    }
    setopt(CURLOPT_HTTPHEADER, headers_.get());
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    HttpResponse response{.tag = std::move(job_.request.tag)};
    if (result == CURLE_OK) {
        long status = 0;
        curl_.easyGetinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response.finished = true;
        response.status = static_cast<int>(status);
        response.body = std::move(body_);
    } else if (result == CURLE_WRITE_ERROR) {
        response.error = "The answer is too large";
    } else {
        response.error = curl_.easyStrerror(result == CURLE_ABORTED_BY_CALLBACK ? CURLE_OPERATION_TIMEDOUT : result);
    }
    return response;
}

size_t HttpTransfer::onBody(char* bytes, size_t, size_t count, void* self) {
    std::string& body = static_cast<HttpTransfer*>(self)->body_;
    if (body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

int HttpTransfer::onConnected(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer.silenceEnds_ = std::chrono::steady_clock::now() + transfer.job_.readTimeout;
    return CURL_PREREQFUNC_OK;
}

int HttpTransfer::onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (std::exchange(transfer.bytesMoved_, received + sent) != received + sent) {
        transfer.silenceEnds_ = now + transfer.job_.readTimeout;
    }
    return now > transfer.silenceEnds_;
}

}  // namespace engine
