#pragma once

#include <optional>

#include "engine/scene/Sprite.h"
#include "templates/catalogues/RealWorldSchemas.h"

namespace QmApp::RealWorld {

/// The catalogue of picture scenes. Whatever is asked of an unknown scene gives nothing.
class RealWorldSceneStore {
public:
    using Scene = Schema::RealWorldSceneSchema;
    using Object = Schema::RealWorldSceneObjectSchema;
    using Objects = std::vector<Object>;

    static RealWorldSceneStore& getInstance();
    RealWorldSceneStore();
    void initialize();

    const Scene* getScene(const std::string& id) const;
    /// The background with the visible objects on it, each under its id as selector.
    engine::Node* getSceneSprite(const std::string& id) const;
    engine::Sprite* getSceneBackgroundRectange(const std::string& id, engine::Vec2 origin, float width,
                                               float height) const;
    std::optional<Scene> getSceneWithObjectsInRectange(const std::string& id, engine::Vec2 origin, float width,
                                                       float height) const;

    static std::optional<Object> getSceneObjectById(const Objects& objects, const std::string& id);
    static Objects getSceneObjectsMatchingId(const Scene& scene, const std::string& text);
    /// Gives an object without a size its image's; false when it had one.
    static bool populateObjectDimensions(Object& object);
    /// Strictly inside: an object that touches an edge is not.
    bool isObjectInRectange(Object& object, engine::Vec2 origin, float width, float height) const;

    static Objects filterSceneObjectsBySize(Objects objects, engine::Size smallest, engine::Size largest);
    static Objects filterSceneObjectsWithInclusionList(Objects objects, const Objects& included);
    static Objects filterSceneObjectsWithExclusionList(Objects objects, const Objects& excluded);
    Objects filterSceneObjectsBySizeAndBoundingRectange(Objects objects, engine::Rect bounds, engine::Size smallest,
                                                        engine::Size largest) const;

private:
    Objects objectsInside(Objects objects, engine::Rect bounds) const;

    float contentScale_;
    std::map<std::string, Scene> scenes_;
};

}  // namespace QmApp::RealWorld
