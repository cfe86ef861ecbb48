/*
 * Serves HTTP from threads of its own and lets the test script and inspect it. A request is
 * recorded, answered by the handler for its path or by the fallback, and then held back if the
 * reply asks for it. The test's thread and the server's meet in State, where one mutex guards the
 * script and the record, and one condition variable announces arrivals, releases and the end.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/HttpClient.h"

namespace support {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// A held reply occupies one of these threads, so with 16 held no other request is answered.
constexpr int kThreads = 16;
constexpr auto kPatience = std::chrono::seconds(30);

std::string loopbackUrl(int port, const std::string& path) {
    return std::string("http://") + kLoopback + ":" + std::to_string(port) + path;
}

LoopbackServer::Request toRecord(const httplib::Request& request) {
    LoopbackServer::Request record{request.method, request.target, request.path};
    // Of a repeated parameter the first value stays, since insert does not overwrite: a=1&a=2 is
    // recorded as 1.
    record.parameters.insert(request.params.begin(), request.params.end());
    for (const auto& [name, value] : request.headers) {
        std::string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
        record.headers[lowerCase] = value;
    }
    record.body = request.body;
    return record;
}

/// Holds a port without listening on it, so that nobody else can either.
class RefusingPort {
public:
    // The port is left at 0, which lets the system pick a free one; getsockname then tells which.
    RefusingPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        number_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(socket_); }
    int number() const { return number_; }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int number_ = 0;
};

}  // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        // Kept while the handler runs, so handlers run one at a time and must not call on(),
        // requests() or others that take the same mutex.
        std::unique_lock lock(mutex);
        requests.push_back(toRecord(request));
        const auto found = handlers.find(request.path);
        const Reply reply = (found != handlers.end() ? found->second : fallback)(requests.back());
        changed.notify_all();
        // Waiting gives up the mutex, so other requests are served meanwhile. The count is noted
        // under the lock: a reply held at 0 leaves when release() makes it 1, and one held after
        // that waits for 2. Once waitForRequests() has seen a request, release() is sure to reach
        // its held reply.
        if (reply.held) changed.wait(lock, [this, before = releases] { return ending || releases != before; });
        response.status = reply.status;
        response.body = reply.body;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }

    httplib::Server server;
    int port = 0;
    RefusingPort refusing;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> handlers;
    Handler fallback = [](const Request&) { return Reply{404}; };
    std::vector<Request> requests;
    int releases = 0;
    bool ending = false;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const httplib::Server::Handler answer = std::bind_front(&State::answer, state_.get());
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    // A connection kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    // Without the usual port sharing, which could hand two servers the same port.
    server.set_socket_options([](socket_t) {});
    state_->port = server.bind_to_any_port(kLoopback);
    if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
    // The wait below lets the constructor return only once the server runs, as stop() has no
    // effect on one that does not run yet.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->mutex);
        // Held replies must be let go before the stop and the join, which would otherwise wait for
        // their threads without end.
        state_->ending = true;
    }
    state_->changed.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const { return loopbackUrl(state_->port, path); }

std::string LoopbackServer::refusingUrl(const std::string& path) const {
    return loopbackUrl(state_->refusing.number(), path);
}

void LoopbackServer::on(const std::string& path, Reply reply) {
    on(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::on(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::otherwise(Reply reply) {
    otherwise([reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::otherwise(Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->fallback = std::move(handler);
}

void LoopbackServer::release() {
    const std::lock_guard lock(state_->mutex);
    ++state_->releases;
    state_->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

bool LoopbackServer::waitForRequests(size_t count) const {
    std::unique_lock lock(state_->mutex);
    // Counts from the server's start, not from this call, and returns at once if enough have come.
    return state_->changed.wait_for(lock, kPatience, [&] { return state_->requests.size() >= count; });
}

void finishHttpRequests() {
    auto& client = engine::HttpClient::get();
    // Delivering a response may start another request, so the client is asked again each time.
    while (!client.idle()) {
        client.waitForResponse();
        client.deliverResponses();
    }
}

}  // namespace support
