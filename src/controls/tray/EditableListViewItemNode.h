#pragma once

#include "engine/scene/Node.h"

namespace engine {
struct Touch;
class TouchListener;
}  // namespace engine

namespace QmApp::Controls {

class EditableListView;

/// Wraps one item of an `EditableListView` and handles its touches, in the list and out of it.
/// The wrapper is the item's parent: `EditableListViewItemNode::wrapperOf(piece)`.
class EditableListViewItemNode : public engine::Node {
public:
    /// Called with the wrapped node.
    using Callback = std::function<void(Node* inner)>;

    static EditableListViewItemNode* create() { return engine::make<EditableListViewItemNode>(); }
    /// Null for a node that is not wrapped.
    static EditableListViewItemNode* wrapperOf(const Node* inner);
    EditableListViewItemNode();

    void setEnvNode(Node* environment) { environment_ = environment; }
    void setListNode(EditableListView* list);
    void setOnPluckToEnvCallback(Callback callback) { onPluckToEnv_ = std::move(callback); }
    void setOnDropToEnvCallback(Callback callback) { onDropToEnv_ = std::move(callback); }
    void setOnDropToList(Callback callback) { onDropToList_ = std::move(callback); }
    void setOnItemActiveInList(Callback callback) { onItemActiveInList_ = std::move(callback); }

    /// Null once it has been unwrapped.
    Node* getInnerNode() const { return children().empty() ? nullptr : children().front().get(); }
    /// The wrapper hears no more touches, not even the rest of one under way.
    void removeListener();

    /// Hears only presses that hit the wrapper where it can be seen, one finger at a time.
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    /// Also ends a cancelled touch.
    virtual void onTouchEnded(const engine::Touch& touch);

private:
    bool pullsOut(const engine::Touch& touch);
    void follow(engine::Vec2 finger);
    void notify(const Callback& callback);

    bool dragging_ = false;
    engine::Weak<engine::TouchListener> listener_;
    engine::Weak<EditableListView> list_;
    engine::Weak<Node> environment_;
    engine::Vec2 grabOffset_;  // From the finger to the centre, in the wrapper's own space.
    engine::Vec2 strokeStart_;
    Callback onPluckToEnv_;
    Callback onDropToEnv_;
    Callback onDropToList_;
    Callback onItemActiveInList_;
    engine::Rect dragArea_;
};

}  // namespace QmApp::Controls
