/*
 * Holds the scenes of the catalogue by id, builds sprites from them and picks out objects by id,
 * size or position. The filters take a list by value and return a new one, so they can be chained
 * without touching the stored scenes. Those that depend on an object's size first fill it in from
 * the image where it is missing.
 */
#include "templates/catalogues/RealWorldSceneStore.h"

#include <algorithm>

#include "engine/app/View.h"
#include "engine/core/Forever.h"
#include "foundation/data/DataController.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Colors.h"
#include "foundation/util/Text.h"
#include "templates/catalogues/ImageSize.h"

namespace QmApp::RealWorld {
namespace {

using namespace Common;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using Store = RealWorldSceneStore;

/// The objects that pass a test, each with its size filled in.
template <class Test>
Store::Objects keepIf(Store::Objects objects, Test test) {
    // Sizes are filled in before the test, which may depend on them. Objects are moved out of this
    // function's own list, and those that pass keep their order.
    Store::Objects kept;
    for (Store::Object& object : objects) {
        Store::populateObjectDimensions(object);
        if (test(object)) kept.push_back(std::move(object));
    }
    return kept;
}

Sprite* backgroundOf(const Store::Scene& scene) {
    if (!scene.bgImgSrc.empty()) return Sprite::create(scene.bgImgSrc);
    // A scene without an image gets a fully transparent sprite of the scene's size, so that its
    // objects still have a parent to hang on.
    Sprite* ground = Sprite::create();
    ground->setTextureRect({0, 0, scene.w, scene.h});
    ground->setColor(engine::kBlack);
    ground->setOpacity(0);
    return ground;
}

Sprite* spriteOf(const Store::Object& object) {
    Sprite* sprite = Sprite::create(object.imgSrc);
    sprite->setPosition({object.x, object.y});
    sprite->setScale(object.scale);
    // Without a color the sprite keeps its own, so an empty text never reaches the parser.
    if (!object.color.empty()) sprite->setColor(Utilities::parseHexColor(object.color));
    DomUtils::setSelector(sprite, object.objectId);
    for (const auto& [name, value] : object.attributes) DomUtils::setAttribute(sprite, name, value);
    return sprite;
}

}  // namespace

Store& Store::getInstance() {
    static engine::Forever<Store> instance;
    return *instance;
}

// The scale is read once, here, and isObjectInRectange() uses it from then on.
Store::RealWorldSceneStore() : contentScale_(engine::View::get().contentScale()) { initialize(); }

void Store::initialize() {
    const ProfiledScope profiled{"RealWorldSceneStore::initialize"};
    const auto catalogue = Services::DataController::getInstance().Request<Schema::RealWorldSceneStoreSchema>(
        {.uri = "json/RealWorldScenes.json", .type = Services::QueryType::RealWorldSceneStore});
    // A failed or empty request leaves the scenes already held in place.
    if (!catalogue || catalogue->scenes.empty()) return;
    scenes_.clear();
    // When two scenes share an id, the later one replaces the earlier.
    for (const Scene& scene : catalogue->scenes) scenes_[scene.id] = scene;
}

// The pointer leads into scenes_, so it must not be kept across a call of initialize(), which
// clears the map.
const Store::Scene* Store::getScene(const std::string& id) const {
    const auto found = scenes_.find(id);
    return found == scenes_.end() ? nullptr : &found->second;
}

engine::Node* Store::getSceneSprite(const std::string& id) const {
    const Scene* scene = getScene(id);
    if (!scene) return nullptr;
    Sprite* background = backgroundOf(*scene);
    for (const Object& object : scene->objectList) {
        // Hidden objects get no sprite at all, and zIndex sets the order among the others.
        if (object.visible) background->addChild(spriteOf(object), object.zIndex);
    }
    return background;
}

Sprite* Store::getSceneBackgroundRectange(const std::string& id, Vec2 origin, float width, float height) const {
    const Scene* scene = getScene(id);
    if (!scene) return nullptr;
    Sprite* sprite = backgroundOf(*scene);
    // The rectangle replaces the one set by backgroundOf(), so an image shows just this part of
    // itself.
    sprite->setTextureRect({origin, {width, height}});
    return sprite;
}

std::optional<Store::Scene> Store::getSceneWithObjectsInRectange(const std::string& id, Vec2 origin, float width,
                                                                 float height) const {
    const Scene* scene = getScene(id);
    if (!scene) return std::nullopt;
    // The copy carries only these fields; the scene's w and h are not taken over. Its objects keep
    // their positions relative to the whole scene, not to the rectangle.
    return Scene{.id = scene->id,
                 .name = scene->name,
                 .bgImgSrc = scene->bgImgSrc,
                 .objectList = objectsInside(scene->objectList, {origin, {width, height}})};
}

std::optional<Store::Object> Store::getSceneObjectById(const Objects& objects, const std::string& id) {
    // The first match counts, and the caller gets a copy of it.
    const auto found = std::ranges::find(objects, id, &Object::objectId);
    return found == objects.end() ? std::nullopt : std::optional{*found};
}

Store::Objects Store::getSceneObjectsMatchingId(const Scene& scene, const std::string& text) {
    Objects objects = scene.objectList;
    // The text may stand anywhere in the id, so "cat" also finds "wildcat_1".
    std::erase_if(objects, [&](const Object& object) { return !Utilities::contains(object.objectId, text); });
    return objects;
}

bool Store::populateObjectDimensions(Object& object) { return takeMissingSizeFromImage(object, object.imgSrc); }

bool Store::isObjectInRectange(Object& object, Vec2 origin, float width, float height) const {
    // This may write to the caller's object. Without a size the object would be tested as a mere
    // point.
    populateObjectDimensions(object);
    // Sizes are divided by the content scale while positions are not: at scale 2, an object of 100
    // by 60 at (10, 10) reaches to (60, 40).
    const Rect extent{{object.x, object.y}, Size{object.w, object.h} / contentScale_};
    // The comparisons are strict, so an object that touches an edge is outside: in a rectangle
    // that starts at 0, an object at x 0 fails.
    return extent.minX() > origin.x && extent.minY() > origin.y && extent.maxX() < origin.x + width &&
           extent.maxY() < origin.y + height;
}

Store::Objects Store::objectsInside(Objects objects, Rect bounds) const {
    return keepIf(std::move(objects), [&](Object& object) {
        return isObjectInRectange(object, bounds.origin, bounds.size.width, bounds.size.height);
    });
}

Store::Objects Store::filterSceneObjectsBySize(Objects objects, Size smallest, Size largest) {
    return keepIf(std::move(objects), [&](const Object& object) {
        // Both limits are inclusive and are compared with w and h as stored, without the content
        // scale that the rectangle test applies.
        return object.h >= smallest.height && object.h <= largest.height && object.w >= smallest.width &&
               object.w <= largest.width;
    });
}

Store::Objects Store::filterSceneObjectsWithInclusionList(Objects objects, const Objects& included) {
    // Included objects go to the end, and one that is already in the list appears twice.
    objects.insert(objects.end(), included.begin(), included.end());
    for (Object& object : objects) populateObjectDimensions(object);
    return objects;
}

Store::Objects Store::filterSceneObjectsWithExclusionList(Objects objects, const Objects& excluded) {
    return keepIf(std::move(objects),
                  [&](const Object& object) { return !getSceneObjectById(excluded, object.objectId); });
}

Store::Objects Store::filterSceneObjectsBySizeAndBoundingRectange(Objects objects, Rect bounds, Size smallest,
                                                                  Size largest) const {
    // The size filter runs first, so the rectangle test sees only the objects that passed it, with
    // their sizes already looked up.
    return objectsInside(filterSceneObjectsBySize(std::move(objects), smallest, largest), bounds);
}

}  // namespace QmApp::RealWorld
