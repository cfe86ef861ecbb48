/*
 * Carries the callback that ends a registration; a move hands it over and leaves the source empty.
 */
#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Holds a registration and ends it on destruction, reassignment or `reset()`.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        // Without this test, assigning a handle to itself would end its registration.
        if (this != &other) {
            reset();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        // The member is emptied before the call, so a callback that resets this same handle finds
        // nothing left to run.
        if (auto end = std::exchange(end_, nullptr)) end();
    }
    explicit operator bool() const { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};

}  // namespace engine
