#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace QmApp::Services {

/// Records the current page for the template pages.
struct PlatformServices {
    static PlatformServices& getInstance();

    /// Set by the page's controller.
    engine::Weak<engine::Node> pageNode;
    /// The URI of the last scene navigation, set by the navigator before it builds the scene.
    std::string uri;
    /// Set by the page's controller: the prefix of the keys under which the page keeps its scroll position.
    std::string pageKey;
};

}  // namespace QmApp::Services
