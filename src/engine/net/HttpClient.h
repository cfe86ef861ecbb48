#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

inline constexpr int kHttpOk = 200;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url = {};
    /// Whole lines, such as "Accept: application/json".
    std::vector<std::string> headers = {};
    std::string body = {};
    /// The caller's own label; it comes back in the response.
    std::string tag = {};
    /// Whether a 3xx answer is followed to the address that it names. Otherwise it is the response, which is no
    /// success, so that no key or record goes on to a host that the caller never chose. Only a request that carries
    /// nothing private, such as a picture's download, may follow.
    bool followRedirects = false;
};

struct HttpResponse {
    /// The whole answer arrived, whatever its status.
    bool finished = false;
    /// 0 unless the transfer finished.
    int status = 0;
    std::string body = {};
    /// Why the transfer did not finish. Never holds the address.
    std::string error = {};
    std::string tag = {};

    /// Finished with a 2xx status.
    bool ok() const { return finished && status / 100 == 2; }
};

/// Whether the text starts as an http or https address with a host, which is all that the client connects to.
bool isWebAddress(std::string_view url);

class HttpWorker;

/// Runs requests off the engine thread and completes each on it, exactly once and never inside `send`.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpClient& get();
    HttpClient();
    ~HttpClient();

    /// A request without a web address fails on the next frame without any connection, which is how a service that has
    /// no address is offline.
    void send(HttpRequest request, Completion completion);

    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    /// How long a server may stay silent once it is connected.
    void setReadTimeout(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }
    std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
    std::chrono::milliseconds readTimeout() const { return readTimeout_; }

    /// Runs the completions of the requests that have ended. The director calls it once a frame.
    void deliverResponses();
    /// No request is waiting for its completion.
    bool idle() const { return completions_.empty(); }
    /// Blocks until there is a response to deliver, or the client is idle. For tests, which must not sleep.
    void waitForResponse();
    /// Hands every request to `diversion` instead of the network, for runs that must replay frame for frame.
    void divert(std::function<void(HttpRequest, Completion)> diversion) { diversion_ = std::move(diversion); }

private:
    std::chrono::milliseconds connectTimeout_ = std::chrono::seconds(30);
    std::chrono::milliseconds readTimeout_ = std::chrono::seconds(60);
    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, Completion> completions_;
    std::unique_ptr<HttpWorker> worker_;
    std::function<void(HttpRequest, Completion)> diversion_;
};

}  // namespace engine
