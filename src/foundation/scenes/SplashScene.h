#pragma once

#include <functional>
#include <string>

#include "foundation/scenes/BaseScene.h"

namespace QmApp::Scenes {

/// The first scene: the maker's picture, for the moment that it takes to reach the home page.
class SplashScene : public Common::BaseScene {
public:
    /// How long the splash stays before it goes on to the home page.
    static constexpr float kSeconds = 0.1f;

    explicit SplashScene(const std::string& uri);

    /// Goes on to the home page.
    void disposeSplashScene();

    /// Work that makes the home page quicker to show, done while the splash waits on the screen: `readAhead` as the
    /// splash is made, which must not hold it up, and `prepare` from the frame after its first.
    static void setHomePageWarmUp(std::function<void()> readAhead, std::function<void()> prepare);
};

}  // namespace QmApp::Scenes
