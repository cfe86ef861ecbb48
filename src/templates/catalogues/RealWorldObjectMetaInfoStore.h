#pragma once

#include <deque>
#include <optional>

#include "templates/catalogues/RealWorldSchemas.h"

namespace QmApp::RealWorld {

/// The catalogue of everyday things, by type. Types with a file of their own load on first use, and nothing that the
/// store has handed out is ever dropped.
class RealWorldObjectMetaInfoStore {
public:
    using Object = Schema::RealWorldObjectSchema;
    using Objects = std::vector<Object>;
    using Type = Schema::RealWorldTypeSchema;
    using Texts = std::vector<std::string>;

    static constexpr char property_name[] = "name";
    static constexpr char property_text[] = "text";
    static constexpr char property_objectId[] = "objectId";
    static constexpr char property_color[] = "color";
    static constexpr char property_colorcode[] = "colorcode";
    static constexpr char property_imageUri[] = "imageUri";
    static constexpr char property_shape[] = "shape";
    static constexpr char property_alphabet[] = "alphabet";

    static RealWorldObjectMetaInfoStore& getInstance();
    RealWorldObjectMetaInfoStore() { initialize(); }
    void initialize();

    /// Null when the type cannot be loaded; it is tried again next time.
    const Type* getSet(const std::string& typeName);
    /// The type's own file, without registering it.
    static std::optional<Type> getSetFromPath(const std::string& typeName);
    std::optional<Type> getSetClone(const std::string& typeName) { return getSetWithoutObjectIds(typeName, {}); }
    /// In catalogue order, each object as often as its id is named.
    std::optional<Type> getSetWithObjectIds(const std::string& typeName, const Texts& ids);
    std::optional<Type> getSetWithoutObjectIds(const std::string& typeName, const Texts& ids);

    /// Loads the type whose name is the longest prefix of the id when it has to. Null for an unknown id.
    const Object* getObject(const std::string& objectId);
    static std::string getObjectTypeFromId(const std::string& objectId) {
        return objectId.substr(0, objectId.find('_'));
    }

    static std::string getObjectProperty(const Object* object, std::string_view property);
    std::string getObjectProperty(const std::string& objectId, std::string_view property);
    static bool matchObjectOnProperties(const Object* object, const Object* other, const Texts& properties);
    /// The distinct values, in the order in which they first appear.
    static Texts getObjectPropertyValueSet(const Objects& objects, std::string_view property);
    static std::optional<Object> queryObject(const Objects& objects, std::string_view property, std::string_view value);
    static Objects queryObjectAll(Objects objects, std::string_view property, std::string_view value);

    /// Registers the type and its objects; those without a size take their image's.
    bool loadTypeObjectsToObjectMap(Type type);
    int getNumberOfSpritesWithoutSize() const { return spritesWithoutSize_; }

private:
    template <class Copies>
    std::optional<Type> copyOfSet(const std::string& typeName, Copies copiesOf);

    std::deque<Type> loaded_;
    std::map<std::string, const Object*> objects_;
    std::map<std::string, const Type*> types_;
    Texts typeNames_;
    int spritesWithoutSize_ = 0;
};

}  // namespace QmApp::RealWorld
