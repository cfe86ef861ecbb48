#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Forever.h"

namespace engine {
namespace {

// High enough that a handle taken inside a destructor cannot bring the count to zero a second time.
constexpr int kBeingDestroyed = 1 << 20;

std::vector<Ref<const Object>>& frameObjects() {
    static Forever<std::vector<Ref<const Object>>> objects;
    return *objects;
}

}  // namespace

Object::~Object() {
    if (alive_) *alive_ = false;
}

void Object::release() const {
    if (--holders_ > 0) return;
    holders_ = kBeingDestroyed;
    if (alive_) *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(holders_ < kBeingDestroyed);
    return alive_;
}

void holdForFrame(const Object* object) { frameObjects().emplace_back(object); }

void adoptNewObject(Object* object) {
    holdForFrame(object);
    object->release();
}

void releaseFrameObjects() {
    auto& objects = frameObjects();
    // By index, since a destructor may hold further objects for the frame.
    for (size_t i = 0; i < objects.size(); ++i) {
        const Ref<const Object> last = std::move(objects[i]);
    }
    objects.clear();
}

}  // namespace engine
