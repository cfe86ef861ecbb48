#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchEventType.h"
#include "foundation/services/Promise.h"

namespace QmApp::Controls {
class TouchableSprite;
}

namespace QmApp::JigsawCommon {

/// The first screen: a seaside that floats in three depths, with the title and the way to the map.
class JigsawHomePageLayer : public engine::Layer {
public:
    using TouchEventType = engine::ui::TouchEventType;

    static JigsawHomePageLayer* create();
    bool init();

    /// These two act on the end of a touch only.
    void navigateToUriCallback(Node* sender, TouchEventType type, const std::string& uri);
    void facebookLoginCallback(Node* sender, TouchEventType type);

    /// Starts decoding the page's own images on another thread.
    static void readImagesAhead();
    /// Loads the page's own images and readies them for drawing, so that its first frame need not wait for them.
    static void prepareImages();

    /// Loads some of the map's images ahead, for about 20 ms. False once none is left. The page does not do this by
    /// itself: a single tile takes longer than a frame to decode, so the floating would stutter.
    bool cacheImagesChunk();

protected:
    void onEnter() override;

private:
    Node* getDecorativeElements() const;
    Node* getButtonNodes();
    Node* createDepth() const;
    void opens(Controls::TouchableSprite* button, const std::string& uri);
    void onPageLoaded();
    void onFacebookLoginCompleted();
    void turnLoginButtonIntoStore();

    engine::Size pageSize_;
    engine::Weak<Controls::TouchableSprite> loginButton_;
    Common::PendingRequest loginRequest_;
    engine::Subscription loginEnded_;
    std::optional<std::vector<std::string>> imagesToCache_;
};

}  // namespace QmApp::JigsawCommon
