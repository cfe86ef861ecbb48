#pragma once

#include <string>
#include <vector>

#include "controls/AcceleratedScrollBehavior.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchEventType.h"

namespace engine {
class ParallaxNode;
}

namespace QmApp::Common {

enum class PanoramaDirection { Horizontal, Vertical };

/// A white page, larger than the screen, that is dragged and flung. It is built afresh each time it enters a scene.
class PanoramaBaseLayer : public engine::ColorLayer {
public:
    explicit PanoramaBaseLayer(PanoramaDirection direction);

    virtual void onTouchesBegan(engine::Touches touches) { scroller_.onTouchesBegan(touches); }
    virtual void onPanoramaMoved(engine::Touches touches);
    virtual void onTouchesEnded(engine::Touches touches) { scroller_.onTouchesEnded(touches); }

    /// One step of a fling.
    virtual void shiftPano(float distance) { movePanoramaBy(distance); }
    /// These move the content by that much on the screen, as far as it reaches.
    virtual void movePanoramaBy(float distance);
    virtual void movePanoramaBy(engine::Vec2 delta);
    /// Places the parallax node, from which the content moves twice as far.
    virtual void movePanoramaTo(engine::Vec2 position);

    /// For buttons; the first two act on a finished touch only.
    static void navigateToUriCallback(Node* sender, engine::ui::TouchEventType type, const std::string& uri);
    static void executeProtocolHandlerUri(Node* sender, engine::ui::TouchEventType type, const std::string& uri);
    static void navigateCallback();

protected:
    void onEnter() override;

    /// The steps of a build, in order.
    virtual void getPanoramaMetaData() = 0;
    virtual void addChromeElements() = 0;
    virtual void createClusterNodesFromMetaData() = 0;
    virtual void createParallexNode();
    virtual void addClusterNodesToParallexNode() = 0;
    virtual engine::Size getPanoramaSize() = 0;

    /// Adds a node that stays in place above the content until the next build.
    void addChrome(Node* node);
    /// What scrolls.
    Node* content() const { return content_; }

    int topBand_ = 50;
    int leftMargin_ = 40;
    int rightMargin_ = 40;
    int bottomBand_ = 50;
    int spacing_ = 20;
    std::vector<engine::Ref<Node>> clusterNodes_;

private:
    PanoramaDirection direction_;
    Controls::AcceleratedScrollBehavior scroller_;
    engine::Size panoramaSize_;
    engine::Weak<engine::ParallaxNode> parallax_;
    engine::Weak<Node> content_;
    std::vector<engine::Ref<Node>> chrome_;
};

}  // namespace QmApp::Common
