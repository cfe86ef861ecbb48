#pragma once

#include <string>

#include "foundation/scenes/BaseScene.h"

namespace QmApp::Scenes {

/// The first scene: the maker's picture, for the moment that it takes to reach the home page.
class SplashScene : public Common::BaseScene {
public:
    explicit SplashScene(const std::string& uri);

    /// Goes on to the home page.
    void disposeSplashScene();
};

}  // namespace QmApp::Scenes
