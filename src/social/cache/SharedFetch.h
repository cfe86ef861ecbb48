#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "social/Errors.h"

namespace QmApp::Social {

/// One kind of fetch, which everyone who asks while it runs shares.
template <class Result>
class SharedFetch {
public:
    using Callback = std::function<void(int error, Result result)>;

    /// Joins the running fetch, or starts one by giving `start` its completion. The answer goes to `store`, which
    /// returns the error to report; then to the callbacks; and last `announce` runs.
    void run(Callback callback, const std::function<void(Callback)>& start, std::function<int(int, Result)> store,
             std::function<void()> announce = {}) {
        if (waiting_) return waiting_->callbacks.push_back(std::move(callback));
        waiting_ = std::make_shared<Waiting>(Waiting{{std::move(callback)}});
        start([this, waiting = waiting_, store, announce](int error, Result result) {
            if (waiting->abandoned) {
                error = kFailed;
            } else {
                waiting_.reset();
                error = store(error, result);
            }
            const std::decay_t<Result> none{};
            for (const auto& waiter : waiting->callbacks) {
                if (waiter) waiter(error, error == kNoError ? result : none);
            }
            if (announce) announce();
        });
    }

    /// The running fetch will store nothing and fail, and the next caller starts a new one.
    void abandon() {
        if (waiting_) std::exchange(waiting_, nullptr)->abandoned = true;
    }

    ~SharedFetch() { abandon(); }

private:
    struct Waiting {
        std::vector<Callback> callbacks;
        bool abandoned = false;
    };

    std::shared_ptr<Waiting> waiting_;
};

}  // namespace QmApp::Social
