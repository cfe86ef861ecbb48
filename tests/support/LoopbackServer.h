#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free loopback port that answers as scripted and records what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Path and query exactly as they were sent.
        std::string target;
        /// The decoded path.
        std::string path;
        /// The decoded parameters of the query and of a form body.
        std::map<std::string, std::string> parameters;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        std::map<std::string, std::string> headers = {};
        /// Keeps the client waiting until `release()` or the server's end.
        bool held = false;
    };

    /// Runs on one of the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Answers 404 until it is told otherwise.
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path = "") const;
    /// The same for a port that refuses connections.
    std::string refusingUrl(const std::string& path = "") const;

    /// Answers requests for exactly this path, whatever their method. A later call replaces the answer.
    void on(const std::string& path, Reply reply);
    void on(const std::string& path, Handler handler);
    /// Answers every path that has no answer of its own.
    void otherwise(Reply reply);
    void otherwise(Handler handler);
    /// Lets go of the replies held so far.
    void release();

    /// In order of arrival.
    std::vector<Request> requests() const;
    /// Blocks until `count` requests have arrived; false when they have not after half a minute.
    bool waitForRequests(size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Delivers HTTP responses, without stepping any frame, until no request is left.
void finishHttpRequests();

}  // namespace support
