/*
 * Keeps the catalogue's types and objects in memory and answers lookups by type name, object id or
 * property value. Start-up registers the types listed with their objects and notes just the names
 * of those that have a source of their own. getSet() loads these when asked, and getObject() goes
 * through it when an id is not yet known. Both maps hold pointers into loaded_, which owns the
 * records.
 */
#include "templates/catalogues/RealWorldObjectMetaInfoStore.h"

#include <algorithm>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "foundation/data/DataController.h"
#include "foundation/util/AppProfiler.h"
#include "templates/catalogues/ImageSize.h"

namespace QmApp::RealWorld {
namespace {

using Services::DataController;
using Services::QueryType;
using Store = RealWorldObjectMetaInfoStore;

// Ties each property name to the member that holds it. A property has to be listed here to be
// readable by name.
constexpr std::pair<std::string_view, std::string Store::Object::*> kProperties[] = {
    {Store::property_objectId, &Store::Object::objectId},   {Store::property_name, &Store::Object::name},
    {Store::property_text, &Store::Object::text},           {Store::property_color, &Store::Object::color},
    {Store::property_colorcode, &Store::Object::colorcode}, {Store::property_imageUri, &Store::Object::imageUri},
    {Store::property_shape, &Store::Object::shape},         {Store::property_alphabet, &Store::Object::alphabet},
};

}  // namespace

Store& Store::getInstance() {
    static engine::Forever<Store> instance;
    return *instance;
}

void Store::initialize() {
    const Common::ProfiledScope whole{"RealWorldObjectMetaInfoStore::initialize"};
    const auto catalogue = DataController::getInstance().Request<Schema::RealWorldObjectMetaInfoSchema>(
        {.uri = "json/RealWorldObjectMetaInfo.json", .type = QueryType::RealWorldObjectMetaInfo});
    // Leaving before the maps are cleared keeps the earlier contents when the request fails or
    // brings no types.
    if (!catalogue || catalogue->typesList.empty()) return;

    const Common::ProfiledScope core{"RealWorldObjectMetaInfoStore::initialize::core"};
    // loaded_ is left out on purpose of this clearing: pointers already handed out point into it.
    objects_.clear();
    types_.clear();
    typeNames_.clear();
    spritesWithoutSize_ = 0;
    for (const Type& type : catalogue->typesList) {
        typeNames_.push_back(type.name);
        if (type.objectSrc.empty()) loadTypeObjectsToObjectMap(type);
    }
}

bool Store::loadTypeObjectsToObjectMap(Type type) {
    // A deque does not move its elements when it grows at the end, so the pointers stored below
    // stay valid. The type must be in its final place before they are taken, and its objects must
    // not be added to or removed afterwards.
    Type& kept = loaded_.emplace_back(std::move(type));
    types_[kept.name] = &kept;
    for (Object& object : kept.objects) {
        if (takeMissingSizeFromImage(object, object.imageUri)) ++spritesWithoutSize_;
        // When a name or an id is registered twice, the later record is the one found.
        objects_[object.objectId] = &object;
    }
    return true;
}

const Store::Type* Store::getSet(const std::string& typeName) {
    if (const auto found = types_.find(typeName); found != types_.end()) return found->second;
    auto type = getSetFromPath(typeName);
    if (!type) return nullptr;
    loadTypeObjectsToObjectMap(std::move(*type));
    // A file may give itself another name; it must not be loaded again each time it is asked for by this one.
    return types_[typeName] = &loaded_.back();
}

std::optional<Store::Type> Store::getSetFromPath(const std::string& typeName) {
    const auto type = DataController::getInstance().Request<Type>(
        {.uri = "json/objectMeta/" + typeName + ".json", .type = QueryType::RealWorldObjectMetaInfoSet});
    if (type) return *type;
    engine::logInfo("QmLog::RealWorldObjectMetaInfoStore::getSetFromPath: no type \"%s\"", typeName.c_str());
    return std::nullopt;
}

// copiesOf tells how many times an object goes into the copy, and zero leaves it out. The
// registered type itself is not changed.
template <class Copies>
std::optional<Store::Type> Store::copyOfSet(const std::string& typeName, Copies copiesOf) {
    const Type* type = getSet(typeName);
    if (!type) return std::nullopt;
    Type copy{.name = type->name, .suffix = type->suffix, .type = type->type};
    for (const Object& object : type->objects)
        copy.objects.insert(copy.objects.end(), copiesOf(object.objectId), object);
    return copy;
}

std::optional<Store::Type> Store::getSetWithObjectIds(const std::string& typeName, const Texts& ids) {
    // Ids a, b, a on a type that lists b before a give b, a, a.
    return copyOfSet(typeName, [&](const std::string& id) { return std::ranges::count(ids, id); });
}

std::optional<Store::Type> Store::getSetWithoutObjectIds(const std::string& typeName, const Texts& ids) {
    return copyOfSet(typeName, [&](const std::string& id) { return std::ranges::count(ids, id) == 0 ? 1 : 0; });
}

const Store::Object* Store::getObject(const std::string& objectId) {
    if (!objects_.contains(objectId)) {
        // With types "fruit" and "fruit_red", the id "fruit_red_1" belongs to the second, which is
        // why the longest match is taken. If that type is already loaded, getSet() returns at once
        // and the id stays unknown.
        std::string longest;
        for (const std::string& name : typeNames_) {
            if (name.size() > longest.size() && objectId.starts_with(name)) longest = name;
        }
        if (!longest.empty()) getSet(longest);
    }
    const auto found = objects_.find(objectId);
    return found == objects_.end() ? nullptr : found->second;
}

std::string Store::getObjectProperty(const Object* object, std::string_view property) {
    // A null object and an unlisted property both end in an empty text, so a caller cannot tell
    // them from an empty field.
    for (const auto& [name, field] : kProperties) {
        if (object && name == property) return object->*field;
    }
    return {};
}

std::string Store::getObjectProperty(const std::string& objectId, std::string_view property) {
    return getObjectProperty(getObject(objectId), property);
}

bool Store::matchObjectOnProperties(const Object* object, const Object* other, const Texts& properties) {
    // A null object or an empty list of properties never matches. A null `other` is compared as if
    // its properties were all empty.
    return object && !properties.empty() && std::ranges::all_of(properties, [&](const std::string& property) {
               return getObjectProperty(object, property) == getObjectProperty(other, property);
           });
}

Store::Texts Store::getObjectPropertyValueSet(const Objects& objects, std::string_view property) {
    Texts values;
    for (const Object& object : objects) {
        std::string value = getObjectProperty(&object, property);
        if (std::ranges::count(values, value) == 0) values.push_back(std::move(value));
    }
    return values;
}

std::optional<Store::Object> Store::queryObject(const Objects& objects, std::string_view property,
                                                std::string_view value) {
    const Objects matches = queryObjectAll(objects, property, value);
    return matches.empty() ? std::nullopt : std::optional{matches.front()};
}

// The list is taken by value, so the erasing leaves the caller's list alone.
Store::Objects Store::queryObjectAll(Objects objects, std::string_view property, std::string_view value) {
    std::erase_if(objects, [&](const Object& object) { return getObjectProperty(&object, property) != value; });
    return objects;
}

}  // namespace QmApp::RealWorld
