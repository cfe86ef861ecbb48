#pragma once

#include <cstdint>

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"

namespace QmApp::Controls {

/// A colour layer that tells taps, double taps, long taps and swipes apart, and shrinks a little while it is pressed.
/// It follows the first touch of each event, wherever that is. The hooks get points in the layer's own space.
class XTLayer : public engine::ColorLayer {
public:
    enum class XTTouchDirection { Right, Left, Down, Up };

    XTLayer();

    virtual void registerTouchHandlers();

protected:
    virtual void xtTouchesBegan(engine::Touches /*touches*/) {}
    virtual void xtTouchesMoved(engine::Touches /*touches*/) {}
    virtual void xtTouchesEnded(engine::Touches /*touches*/) {}
    virtual void xtTouchesBegan(engine::Vec2 /*point*/) {}
    virtual void xtTouchesMoved(engine::Vec2 /*point*/) {}
    virtual void xtTouchesEnded(engine::Vec2 /*point*/) {}
    /// Comes a quarter of a second after the finger lifts, when no second tap has followed.
    virtual void xtTapGesture(engine::Vec2 /*point*/) {}
    virtual void xtDoubleTapGesture(engine::Vec2 /*point*/) {}
    virtual void xtLongTapGesture(engine::Vec2 /*point*/) {}
    /// The speed is in points a millisecond.
    virtual void xtSwipeGesture(XTTouchDirection /*direction*/, float /*distance*/, float /*speed*/) {}

    virtual void onTouchesBegan(engine::Touches touches);
    virtual void onTouchesMoved(engine::Touches touches);
    virtual void onTouchesEnded(engine::Touches touches);

private:
    static std::int64_t millisecondNow();

    void showPressed(bool pressed);
    void finishTapGroup();

    engine::Weak<engine::AllTouchesListener> listener_;
    engine::Vec2 beginLocation_;
    engine::Vec2 endLocation_;
    std::int64_t beginTime_ = 0;
    int tapCount_ = 0;
    bool moved_ = false;
    bool pressed_ = false;
};

}  // namespace QmApp::Controls
