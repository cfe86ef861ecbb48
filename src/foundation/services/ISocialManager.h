#pragma once

namespace engine {
class Node;
}

namespace QmApp::Social {

/// As much of the social-network manager as start-up, navigation and the command URIs need.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;

    /// Restores a stored session, once, at launch.
    virtual bool startSession() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    /// The navigator calls this with every scene it shows.
    virtual void registerEvents(engine::Node* scene) = 0;
};

}  // namespace QmApp::Social
