#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HttpTransfer.h"

namespace engine {

/// Runs all transfers side by side on one thread, which starts with the first request that needs a connection.
class HttpWorker {
public:
    using Results = std::vector<std::pair<std::uint64_t, HttpResponse>>;

    ~HttpWorker() { stop(); }

    void submit(HttpJob job);
    Results takeResults();
    void waitForResults();
    /// Drops the running transfers at once.
    void stop();

private:
    /// Loads libcurl and starts the thread; false when the library is not there.
    bool start();
    void run();
    void startWaitingJobs();
    void collectEndedTransfers();
    void report(std::uint64_t id, HttpResponse response);

    std::mutex mutex_;
    std::condition_variable resultsChanged_;
    std::vector<HttpJob> jobs_;
    Results results_;

    const CurlLibrary* curl_ = nullptr;
    std::string loadProblem_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, nullptr};
    /// Only the worker's thread touches these.
    std::map<CURL*, std::unique_ptr<HttpTransfer>> transfers_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
