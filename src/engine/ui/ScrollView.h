#pragma once

#include <deque>

#include "engine/ui/Layout.h"

namespace engine {
class TouchListener;
}

namespace engine::ui {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A window on a larger content node, which a finger drags and flings. Children that are added to the view go into the
/// content. It starts vertical, clipping and without bounce, and swallows the touches that land on it.
class ScrollView : public Layout {
public:
    static ScrollView* create(Size size = {}) { return make<ScrollView>(size); }
    explicit ScrollView(Size size = {});

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    /// Lets the content be pulled past its ends, from where it springs back.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Switch it off for content that hears its touches all at once, which comes after the view has heard them.
    void setSwallowsTouches(bool swallows);
    /// Called whenever the content has moved.
    void setOnScroll(std::function<void()> callback) { onScroll_ = std::move(callback); }

    Layout* content() const { return content_; }
    Size innerSize() const { return content_->contentSize(); }
    /// Sizes the content, to no less than the view, and shows its top-left corner.
    void setInnerSize(Size size);
    /// Where the content's lower-left corner is in the view: at rest, from (view size - inner size) up to (0, 0).
    Vec2 offset() const { return content_->position(); }
    /// Jumps there, as far as the content reaches, and ends any glide.
    void setOffset(Vec2 offset);
    /// Goes there in a time, slowing down towards the end.
    void scrollTo(Vec2 offset, float seconds);
    /// The nearest offset at which the content fills the view.
    Vec2 restingOffset(Vec2 offset) const;

    /// Whether a finger that is down has moved the content.
    bool isDragging() const { return dragging_; }

    void setContentSize(Size size) override;
    using Node::addChild;
    void addChild(Node* child, int z) override;
    void update(float seconds) override;

protected:
    void onEnter() override;
    virtual void onContentMoved() {}

private:
    struct Sample {
        double time;
        Vec2 travelled;
    };

    void grab(int finger);
    void drag(const Touch& touch);
    void letGo(int finger, bool flings);
    Vec2 flingVelocity() const;
    void glide(float seconds);
    Vec2 lowestOffset() const;
    void moveContent(Vec2 offset);

    Layout* content_;
    Weak<TouchListener> touches_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounces_ = false;
    std::function<void()> onScroll_;
    std::vector<int> fingers_;  // The last one steers, so a hand that rests on the view does not hold it still.
    std::deque<Sample> samples_;
    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace engine::ui
