#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/util/SharedObject.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace QmApp::Common {

/// Turns string ids into nodes and other objects, through creators that are registered at start-up.
/// A later registration under an id replaces the earlier one, whichever kind it was.
class BigFactory {
public:
    /// Returns a new node, or null when it cannot build one.
    using NodeCreator = std::function<engine::Node*(const std::string& id, const std::string& uri)>;
    /// Takes and returns shared pointers of the types that creator and caller agree on.
    using CustomCreator = std::function<SharedObject(const SharedObject& argument)>;

    static BigFactory& getInstance();

    void registerwithFactory(const std::string& id, NodeCreator creator);
    void registerWithCustomFactory(const std::string& id, CustomCreator creator);

    /// Each gives null when the id is not registered.
    engine::Node* createNode(const std::string& id, const std::string& uri) const;
    /// The scene of a `PageName`; null too when its creator makes something else.
    engine::Scene* createScene(const std::string& pageName, const std::string& uri) const;
    /// Whether a creator is registered for the scene of a `PageName`.
    bool canCreateScene(const std::string& pageName) const;
    /// The node of the URI's "id" parameter.
    engine::Node* createLayer(const std::string& uri) const;
    /// `createCustomFn("create::adsloader", config).as<Loader>()`
    SharedObject createCustomFn(const std::string& id, const SharedObject& argument) const;

    /// Runs the creator for its side effects. False when the id is not registered.
    bool loadNode(const std::string& id, const std::string& uri) const;

private:
    struct Creator {
        NodeCreator node;
        CustomCreator custom;
    };

    Creator creatorOf(const std::string& id) const;

    std::map<std::string, Creator> creators_;
};

}  // namespace QmApp::Common
