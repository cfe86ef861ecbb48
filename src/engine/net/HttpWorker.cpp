#include "engine/net/HttpWorker.h"

#include <cstdlib>

namespace engine {
namespace {

/// How often running transfers look at their time-outs.
constexpr int kBusyPollMillis = 50;
constexpr int kIdlePollMillis = 60'000;

HttpWorker* runningWorker = nullptr;

}  // namespace

void HttpWorker::submit(HttpJob job) {
    if (!isWebAddress(job.request.url)) return report(job.id, {.error = "No address", .tag = job.request.tag});
    if (!multi_) start();
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_.get());
}

HttpWorker::Results HttpWorker::takeResults() {
    const std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void HttpWorker::waitForResults() {
    std::unique_lock lock(mutex_);
    resultsChanged_.wait(lock, [this] { return !results_.empty(); });
}

void HttpWorker::start() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    thread_ = std::thread([this] { run(); });
    // The TLS library frees its tables when the process exits; the thread must have ended by then.
    runningWorker = this;
    std::atexit([] {
        if (runningWorker) runningWorker->stop();
    });
}

void HttpWorker::stop() {
    if (runningWorker == this) runningWorker = nullptr;
    if (!thread_.joinable()) return;
    stopping_ = true;
    curl_multi_wakeup(multi_.get());
    thread_.join();
}

void HttpWorker::run() {
    while (!stopping_) {
        startWaitingJobs();
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        collectEndedTransfers();
        curl_multi_poll(multi_.get(), nullptr, 0, transfers_.empty() ? kIdlePollMillis : kBusyPollMillis, nullptr);
    }
    for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_.get(), handle);
    transfers_.clear();
}

void HttpWorker::startWaitingJobs() {
    std::unique_lock lock(mutex_);
    auto jobs = std::exchange(jobs_, {});
    lock.unlock();
    for (auto& job : jobs) {
        auto transfer = std::make_unique<HttpTransfer>(std::move(job));
        CURL* handle = transfer->handle();
        if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) {
            transfers_[handle] = std::move(transfer);
        } else {
            report(transfer->id(), transfer->finish(CURLE_FAILED_INIT));
        }
    }
}

void HttpWorker::collectEndedTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto ended = transfers_.extract(message->easy_handle);
        report(ended.mapped()->id(), ended.mapped()->finish(message->data.result));
        curl_multi_remove_handle(multi_.get(), ended.key());
    }
}

void HttpWorker::report(std::uint64_t id, HttpResponse response) {
    const std::lock_guard lock(mutex_);
    results_.emplace_back(id, std::move(response));
    resultsChanged_.notify_all();
}

}  // namespace engine
