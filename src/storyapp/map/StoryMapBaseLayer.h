#pragma once

#include <string>
#include <vector>

#include "controls/AcceleratedScrollBehavior.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchEventType.h"

namespace engine {
class ParallaxNode;
class Sprite;
}  // namespace engine

namespace QmApp::Schema {
struct GameScoreSchema;
}

namespace QmApp::StoryAppCommon {

struct LevelInfo;
struct MapDecorativeMeta;
class StorySequenceLayer;

/// A level map: a panorama of tiles that scrolls sideways and carries the level nodes, the decorations and the
/// traveller. It builds itself on entering the scene. The game supplies the nodes' states, the chrome and the journey.
class StoryMapBaseLayer : public engine::Layer {
public:
    using TouchEventType = engine::ui::TouchEventType;
    using Players = std::vector<Schema::GameScoreSchema>;

    /// In the order of the level list.
    const std::vector<engine::Ref<Node>>& levelNodes() const { return levelNodes_; }
    engine::Sprite* traveller() const { return traveller_; }
    /// The panorama moves twice as far as this node.
    engine::ParallaxNode* parallaxNode() const { return parallaxNode_; }

    /// Fades `fadeInNode_` in, if there is one.
    virtual void loadBackgroundContainer();
    virtual void addPanorama();
    virtual void addNodesToPanorama();
    virtual void addDecorativeElements();
    virtual void updatePanoramaOnLoad();
    virtual void updatePanoramaOnStoryComplete(const std::string& storyId);
    virtual void addTravellerToPanorama();

    virtual void onPanoramaTouchesBegan(engine::Touches touches);
    virtual void onPanoramaMoved(engine::Touches touches);
    virtual void onPanoramaTouchesCancelled(engine::Touches /*touches*/) {}
    virtual void onPanoramaTouchesEnded(engine::Touches touches);
    /// Moves the panorama by a distance on the screen. It stops at its right end; a move past its left end is ignored.
    virtual void movePanoramaBy(int distance);
    /// Puts the parallax node there.
    virtual void movePanoramaTo(engine::Vec2 position);
    /// Brings a point of the panorama into the left part of the screen.
    virtual void movePanoramaToNodePositionCallback(engine::Vec2 position);

    /// What a tap on the level's node opens.
    virtual std::string getUriForNode(const LevelInfo& level) const;
    /// These three act on the end of a touch only.
    void navigateToUriCallback(Node* sender, TouchEventType type, const std::string& uri);
    virtual void navigateToLevelCallback(Node* sender, TouchEventType type, const std::string& uri);
    /// Plays the story over the map, unless one is playing already.
    virtual void navigateToStoryCallback(Node* sender, TouchEventType type, const std::string& storyId);
    virtual void onStoryCompleteCallback();

    virtual void updatePanoramaNodes() = 0;
    virtual void markLevelAsComplete(Node* node) = 0;
    virtual void addChromeElements() = 0;
    virtual void moveTravellerToDestination() = 0;
    virtual void moveTravellerOnStoryComplete(const std::string& storyId) = 0;

    /// Runs a moment after the map has appeared.
    virtual void onPageLoaded();
    virtual void decorateNodeWithSocialInfo(Node* /*node*/, const Players& /*players*/) {}
    virtual void decoratePanoramaWithSocialInfo() {}

    static void addAnimationToDecorativeElements(Node* node, const MapDecorativeMeta& decoration);
    /// Loops through the frames of a decoration's sprite.
    static void addFrameAnimationInInfiniteLoop(Node* node);
    /// The glide takes its parameters from each drag, so there is nothing to set ahead.
    void initAcceleratedScrollParameters() {}

protected:
    /// How far across the screen a node stands once the map has scrolled to it.
    static constexpr float kFocusShare = 0.3f;

    explicit StoryMapBaseLayer(int backgroundTileCount);
    void onEnter() override;

    static std::string backgroundTilePath(int tile);
    /// Appends the node to the list, as that of the level.
    void addLevelNode(Node* node, const LevelInfo& level);
    static const LevelInfo& levelOf(const Node* node);

    engine::Ref<engine::ParallaxNode> parallaxNode_;
    engine::Ref<engine::Sprite> backgroundContainer_;
    engine::Ref<engine::Sprite> traveller_;
    engine::Weak<Node> fadeInNode_;
    std::vector<engine::Ref<Node>> levelNodes_;

private:
    Controls::AcceleratedScrollBehavior scrollBehavior_;
    int backgroundTileCount_;
    engine::Size panoramaSize_;
    std::string currentStoryId_;
    engine::Weak<StorySequenceLayer> story_;
};

}  // namespace QmApp::StoryAppCommon
