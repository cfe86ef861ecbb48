#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of every counted object. Make one with `make<T>(...)`; keep it with `Ref`, watch it with `Weak`.
/// Plain pointers to counted objects are for passing them about; they are good until the end of the frame.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many strong handles hold this object.
    int useCount() const { return holders_; }

protected:
    Object() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    friend void adoptNewObject(Object* object);

    void retain() const { ++holders_; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    // An object starts with the hold that `make` hands to the frame, so a constructor may take handles to `this`.
    mutable int holders_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// A strong handle. It converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), object_(object) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (object_) object_->retain();
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;  // Kept apart so that a member handle needs only a declaration of T.
};

/// A weak handle: null from the moment its object starts to be destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : pointer_(object) {
        if (object) alive_ = static_cast<const Object*>(object)->aliveFlag();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Keeps an object alive to the end of the frame.
void holdForFrame(const Object* object);
/// Lets go of everything held for the frame. The director calls it.
void releaseFrameObjects();
/// Hands a new object's first hold to the frame; only `make` calls it.
void adoptNewObject(Object* object);

/// Makes an object that lives to the end of the frame unless someone holds it. `create` functions return this.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    adoptNewObject(object);
    return object;
}

/// Wraps a callback that may outlive `owner`: it runs, with the owner held, only while the owner lives.
template <class Callback>
auto whileAlive(const Object* owner, Callback callback) {
    return [weak = Weak<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (const auto held = weak.lock()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
