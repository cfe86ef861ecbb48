/*
 * Runs HTTP transfers on a thread of its own and hands back their results through a queue. A
 * submitted job waits in jobs_ until the thread's loop makes a transfer of it, lets libcurl move
 * the data and puts the response into results_ for the caller to take. One mutex guards both
 * queues.
 */
#include "engine/net/HttpWorker.h"

#include <cstdlib>

namespace engine {
namespace {

/// How often running transfers look at their time-outs.
constexpr int kBusyPollMillis = 50;
// With no transfer running, the thread can sleep this long, because submit and stop wake it.
constexpr int kIdlePollMillis = 60'000;

// Lets the exit handler, which can capture nothing, find the worker; stop clears it, so that the
// handler never reaches a destroyed one.
HttpWorker* runningWorker = nullptr;

}  // namespace

void HttpWorker::submit(HttpJob job) {
    // An early failure becomes a result like any other, so the caller learns of it through
    // takeResults.
    if (!isWebAddress(job.request.url)) return report(job.id, {.error = "No address", .tag = job.request.tag});
    if (!multi_ && !start()) return report(job.id, {.error = loadProblem_, .tag = job.request.tag});
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    // A wake-up sent before the thread polls makes its next poll return at once, so a job added
    // just after startWaitingJobs does not wait out the time-out.
    curl_->multiWakeup(multi_.get());
}

HttpWorker::Results HttpWorker::takeResults() {
    const std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void HttpWorker::waitForResults() {
    std::unique_lock lock(mutex_);
    resultsChanged_.wait(lock, [this] { return !results_.empty(); });
}

bool HttpWorker::start() {
    curl_ = CurlLibrary::load(loadProblem_);
    if (!curl_) return false;
    curl_->globalInit(CURL_GLOBAL_DEFAULT);
    multi_ = decltype(multi_)(curl_->multiInit(), curl_->multiCleanup);
    thread_ = std::thread([this] { run(); });
    // The TLS library frees its tables when the process exits; the thread must have ended by then.
    runningWorker = this;
    std::atexit([] {
        if (runningWorker) runningWorker->stop();
    });
    return true;
}

void HttpWorker::stop() {
    if (runningWorker == this) runningWorker = nullptr;
    if (!thread_.joinable()) return;
    // The flag must be set before the wake-up, or the thread could wake, see no change and sleep
    // again.
    stopping_ = true;
    curl_->multiWakeup(multi_.get());
    thread_.join();
}

void HttpWorker::run() {
    while (!stopping_) {
        startWaitingJobs();
        int running = 0;
        curl_->multiPerform(multi_.get(), &running);
        collectEndedTransfers();
        curl_->multiPoll(multi_.get(), nullptr, 0, transfers_.empty() ? kIdlePollMillis : kBusyPollMillis, nullptr);
    }
    // Each handle leaves the multi handle before its transfer is destroyed. Transfers dropped here
    // report no result.
    for (const auto& [handle, transfer] : transfers_) curl_->multiRemoveHandle(multi_.get(), handle);
    transfers_.clear();
}

void HttpWorker::startWaitingJobs() {
    std::unique_lock lock(mutex_);
    auto jobs = std::exchange(jobs_, {});
    // The lock must go before report below, which takes the same non-recursive mutex; submit is
    // not held up meanwhile either.
    lock.unlock();
    for (auto& job : jobs) {
        auto transfer = std::make_unique<HttpTransfer>(*curl_, std::move(job));
        CURL* handle = transfer->handle();
        if (curl_->multiAddHandle(multi_.get(), handle) == CURLM_OK) {
            transfers_[handle] = std::move(transfer);
        } else {
            report(transfer->id(), transfer->finish(CURLE_FAILED_INIT));
        }
    }
}

void HttpWorker::collectEndedTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl_->multiInfoRead(multi_.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The extracted node keeps the transfer alive until the end of this pass, after its handle
        // is removed. The result is read before that, since removal invalidates the message.
        const auto ended = transfers_.extract(message->easy_handle);
        report(ended.mapped()->id(), ended.mapped()->finish(message->data.result));
        curl_->multiRemoveHandle(multi_.get(), ended.key());
    }
}

void HttpWorker::report(std::uint64_t id, HttpResponse response) {
    const std::lock_guard lock(mutex_);
    results_.emplace_back(id, std::move(response));
    resultsChanged_.notify_all();
}

}  // namespace engine
