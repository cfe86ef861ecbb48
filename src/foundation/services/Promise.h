#pragma once

#include "engine/core/Ref.h"

namespace QmApp::Common {

enum class PromiseState { Pending = 0, Cancelled = 2, Completed = 3 };

/// The handle of an asynchronous operation, by which its owner drops a late completion.
///
///     engine::Ref<Promise> promise = Promise::create();
///     start([promise, callback](Result result) { if (promise->complete()) callback(result); });
///     return promise;
class Promise : public engine::Object {
public:
    static Promise* create();
    Promise();

    int getId() const { return id_; }
    bool isPending() const { return state_ != PromiseState::Cancelled && state_ != PromiseState::Completed; }
    bool isCancelled() const { return state_ == PromiseState::Cancelled; }

    void cancel() { state_ = PromiseState::Cancelled; }
    /// Ends a pending promise. True when the owner is still waiting for the callback.
    bool complete();
    void setState(PromiseState state) { state_ = state; }

private:
    int id_;
    PromiseState state_ = PromiseState::Pending;
};

/// The owner's end of a promise: cancels it on destruction, reassignment or `reset()`.
///
///     leadersRequest_ = PendingRequest{scores.getFriendLeadersAsync([this](auto status, auto leaders) { ... })};
class [[nodiscard]] PendingRequest {
public:
    PendingRequest() = default;
    /// Null, from an operation that was refused, makes a request that is not pending.
    explicit PendingRequest(engine::Ref<Promise> promise) : promise_(std::move(promise)) {}
    PendingRequest(PendingRequest&&) noexcept = default;
    PendingRequest& operator=(PendingRequest&& other) noexcept;
    ~PendingRequest() { reset(); }

    void reset();
    /// Neither completed nor cancelled.
    bool isPending() const { return promise_ && promise_->isPending(); }
    explicit operator bool() const { return isPending(); }

private:
    engine::Ref<Promise> promise_;
};

}  // namespace QmApp::Common
