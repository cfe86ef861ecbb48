#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Holds a process-wide object that is never destroyed, so that nothing depends on the order of static destructors:
///     static Forever<Service> instance;
///     return *instance;
template <class T>
class Forever {
public:
    template <class... Args>
    explicit Forever(Args&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
    }
    Forever(const Forever&) = delete;
    Forever& operator=(const Forever&) = delete;

    T* operator->() { return std::launder(reinterpret_cast<T*>(storage_)); }
    T& operator*() { return *operator->(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace engine
