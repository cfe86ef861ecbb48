#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Canvas;
class Listener;
class Timeline;

inline constexpr int kNoTag = -1;
inline constexpr int kTopZ = INT_MAX;

/// An element of the scene graph. A parent holds its children; a child's position counts from its parent's lower-left
/// corner. A subclass adds `static T* create(...) { return make<T>(...); }`.
///
/// Actions, schedules and listeners end with their node, so their callbacks may capture `this`. They must not hold a
/// `Ref` to that node, and they reach nodes that may go first through `Weak`.
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    /// The point, as fractions of the content size, that the node is placed by, and scales and turns about.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// Off for scenes and layers, whose position is that of their lower-left corner.
    void setPlacedByAnchor(bool byAnchor);
    /// The unscaled size.
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// The rectangle that the node takes up in its parent's space.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// Where `position()` lies in the world.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// Whether a world point, such as a touch, lies within the content rectangle.
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, contentSize_}.contains(toLocal(world)); }

    /// A hidden node hides its children too, but its listeners still hear events.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node is in the running scene and neither it nor an ancestor is hidden.
    bool isShown() const;
    /// The tint; it never reaches children.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color.withAlpha(kOpaque); }
    /// 0 to 255.
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    /// Lets the opacity reach the children (and theirs, where they cascade too).
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    bool cascadesOpacity() const { return cascadesOpacity_; }
    /// Cuts the children off at the node's own rectangle.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }
    bool clipsChildren() const { return clipsChildren_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Keeps one value of each type with the node, until the node ends; a second of the same type replaces the first.
    template <class T>
    T& attach(T value) {
        auto held = std::make_shared<T>(std::move(value));
        setAttachment(typeid(T), held);
        return *held;
    }
    /// The attached value of that type, or null.
    template <class T>
    T* attachment() const {
        return static_cast<T*>(findAttachment(typeid(T)));
    }

    Node* parent() const { return parent_; }
    /// In drawing order: by rising z, equal z in order of arrival. Copy the list before changing it in a loop.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The child keeps the z it has. A child that has another parent leaves it, with its actions intact.
    void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    /// Clean-up ends the subtree's actions and schedules, not its listeners. The child lives to the end of the frame.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    int z() const { return z_; }
    void setZ(int z);

    /// Whether the node is in the running scene.
    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }
    /// Halts this node's actions, schedules and listeners, but not its children's.
    virtual void pause() { paused_ = true; }
    virtual void resume() { paused_ = false; }

    /// Starts an action (engine/action/Actions.h). It reads the values it starts from on its first frame.
    void run(Action action, int tag = kNoTag);
    /// Runs `callback` after a delay, as an action: `stopAllActions` cancels it.
    void runAfter(float seconds, std::function<void()> callback);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;
    bool hasAction(int tag) const;

    /// Calls back every `interval` seconds (0: every frame) with the time passed. The same key replaces.
    void schedule(std::string key, float interval, std::function<void(float)> callback);
    void schedule(std::string key, float interval, std::function<void()> callback);
    void scheduleOnce(std::string key, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    /// Ends every schedule, and the per-frame `update`.
    void unscheduleAll();
    /// Switches the per-frame call of `update` on or off.
    void setUpdating(bool updating);
    bool isUpdating() const;
    virtual void update(float /*seconds*/) {}

    /// Binds a new listener (engine/input/Listeners.h) to this node and returns it for its callbacks to be set:
    ///     auto* touch = listen<TouchListener>();
    ///     listen<EventListener>("Name", [this](const Event&) { refresh(); });
    /// It ends with the node, or by its `remove()`; keep it in a `Weak` for that.
    template <class T, class... Args>
    T* listen(Args&&... args) {
        T* listener = make<T>(std::forward<Args>(args)...);
        addListener(listener);
        return listener;
    }
    const std::vector<Ref<Listener>>& listeners() const { return listeners_; }

protected:
    /// Called once the node and its children have entered the running scene.
    virtual void onEnter() {}
    /// Called once the node and its children have left it.
    virtual void onExit() {}
    /// Draws the node itself, in its own space, between its children of negative z and the others.
    virtual void draw(Canvas& /*canvas*/) {}

private:
    friend class Canvas;
    friend class Director;
    friend class Listener;

    struct Attachment {
        const std::type_info* type;
        std::shared_ptr<void> value;
    };

    void setAttachment(const std::type_info& type, std::shared_ptr<void> value);
    void* findAttachment(const std::type_info& type) const;
    void addListener(Listener* listener);
    void insertInOrder(Node* child);
    void enter();
    void exit();
    void cleanUpSubtree();
    Timeline& timeline();

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    mutable Transform transform_;
    mutable bool transformStale_ = false;
    bool placedByAnchor_ = true;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool running_ = false;
    bool paused_ = false;
    Color color_;
    int opacity_ = kOpaque;
    int z_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Listener>> listeners_;
    std::vector<Attachment> attachments_;
    std::unique_ptr<Timeline> timeline_;
};

}  // namespace engine
