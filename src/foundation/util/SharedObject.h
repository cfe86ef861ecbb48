#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace QmApp::Common {

/// Shares an object of any type and remembers which, so that it can never be read back as another.
class SharedObject {
public:
    SharedObject() = default;
    SharedObject(std::nullptr_t) {}

    template <class T>
    SharedObject(std::shared_ptr<T> object)
        : object_(std::move(object)), type_(&typeid(T)), readOnly_(std::is_const_v<T>) {}

    template <class T>
    SharedObject(std::unique_ptr<T> object) : SharedObject(std::shared_ptr<T>{std::move(object)}) {}

    /// The object if it was stored as exactly a `T` (a base or derived class does not count), else null.
    /// What was stored const is read as `const T`.
    template <class T>
    std::shared_ptr<T> as() const {
        if (!object_ || *type_ != typeid(T) || (readOnly_ && !std::is_const_v<T>)) return nullptr;
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(object_));
    }

    explicit operator bool() const { return object_ != nullptr; }

private:
    std::shared_ptr<const void> object_;
    const std::type_info* type_ = nullptr;
    bool readOnly_ = false;
};

}  // namespace QmApp::Common
