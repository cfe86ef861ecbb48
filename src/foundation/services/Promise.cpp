/*
 * Lets a late result be dropped: a `PendingRequest` cancels the pending promise it gives up, and
 * `complete()` then returns false.
 */
#include "foundation/services/Promise.h"

namespace QmApp::Common {
namespace {

int nextId = 0;

}  // namespace

Promise* Promise::create() { return engine::make<Promise>(); }

Promise::Promise() : id_(nextId++) {}

bool Promise::complete() {
    if (!isPending()) return false;
    state_ = PromiseState::Completed;
    return true;
}

PendingRequest& PendingRequest::operator=(PendingRequest&& other) noexcept {
    if (this != &other) {
        reset();
        promise_ = std::move(other.promise_);
    }
    return *this;
}

void PendingRequest::reset() {
    // `cancel()` overwrites any state, so a completed promise is left alone.
    if (isPending()) promise_->cancel();
    promise_.reset();
}

}  // namespace QmApp::Common
