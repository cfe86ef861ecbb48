#pragma once

#include "engine/scene/Node.h"

namespace QmApp::StoryAppCommon {

class FlyoutBase;

/// The controller of a game page: it holds the layer being played, and opens and closes the flyouts over it.
class GameAreaManagerBase : public engine::Node {
public:
    /// These show or hide their flyout, if the subclass has set it.
    virtual void pauseGame();
    virtual void resumeGame();
    virtual void replayGame();
    virtual void showScoreBoard();
    virtual void hideScoreBoard();
    /// Goes to the map.
    virtual void exitGame();

    virtual void setActiveLayer(Node* layer) { activeLayer_ = layer; }
    virtual Node* getActiveLayer() const { return activeLayer_; }

protected:
    engine::Ref<FlyoutBase> pauseFlyout_;
    engine::Ref<FlyoutBase> scoreBoardFlyout_;

private:
    engine::Ref<Node> activeLayer_;
};

}  // namespace QmApp::StoryAppCommon
