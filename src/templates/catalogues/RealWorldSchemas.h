/*
 * Holds the records for everyday things and for scenes made of placed things, each with a declare
 * overload that ties its fields to key names. The records nest by value: groups own their things,
 * and a store owns scenes that own their objects. Most overloads are inline here, while those for
 * a placed object are defined apart because they share steps. A key can differ from its field's
 * name, so renaming a field must leave the key alone.
 */
#pragma once

#include "templates/activities/Keys.h"

namespace QmApp::Schema {

/// An everyday thing and its picture.
struct RealWorldObjectSchema {
    std::string objectId;
    std::string name;
    std::string text;
    std::string color;
    std::string colorcode;
    std::string shape;
    std::string imageUri;
    std::string alphabet;
    std::string endalphabet;
    std::string phonic;
    std::string rhyme;
    float w = 0;
    float h = 0;
    std::map<std::string, std::string> attributes;
    std::string audioId;
};
inline void declare(const Keys& keys, RealWorldObjectSchema& r) {
    keys("objectId", r.objectId)("name", r.name)("text", r.text)("color", r.color)("colorcode", r.colorcode)(
        "shape", r.shape)("imageUri", r.imageUri)("alphabet", r.alphabet)("endalphabet", r.endalphabet)(
        "phonic", r.phonic)("rhyme", r.rhyme)("w", r.w)("h", r.h)("attributes", r.attributes)("audioId", r.audioId);
}

/// A group of things, such as fruits. With an `objectSrc`, its objects are in a file of their own.
struct RealWorldTypeSchema {
    std::string name;
    std::string suffix;
    std::string type;
    std::string objectSrc;
    std::vector<RealWorldObjectSchema> objects;
};
inline void declare(const Keys& keys, RealWorldTypeSchema& r) {
    // The key for the objects is objectList, which a scene also uses for its placed objects.
    keys("name", r.name)("suffix", r.suffix)("type", r.type)("objectSrc", r.objectSrc)("objectList", r.objects);
}

struct RealWorldObjectMetaInfoSchema {
    std::vector<RealWorldTypeSchema> typesList;
};
inline void declare(const Keys& keys, RealWorldObjectMetaInfoSchema& r) { keys("typesList", r.typesList); }

/// A thing placed in a scene.
struct RealWorldSceneObjectSchema {
    std::string objectId;
    std::string parentId;
    std::string name;
    std::string imgSrc;
    std::string musicSrc;
    std::string color;
    float rotate = 0;
    float scale = 1;
    // A record made in code starts with these values, but declarePlacement sets x, y, w, h and
    // zIndex to 0 before it reads.
    float x = -1;
    float y = -1;
    // Height comes before width here and in the scene record, but after it in
    // RealWorldObjectSchema, which matters when a record is initialised by position.
    float h = -1;
    float w = -1;
    int zIndex = 1;
    bool visible = true;
    std::string animationName;
    std::string animationType;
    int animationRepeatCount = 0;
    int animationStartTime = 0;
    int animationEndTime = 0;
    int rhymeTimeLength = 0;
    std::map<std::string, std::string> attributes;
    // A vector may be declared on a type that is still being defined, so an object can own its
    // components by value, and copying it copies them.
    std::vector<RealWorldSceneObjectSchema> components;
};
void declare(const Keys& keys, RealWorldSceneObjectSchema& r);
/// Reads only an object's id, picture and place, which is all that a quiz says of it.
void declarePlacement(const Keys& keys, RealWorldSceneObjectSchema& r);

/// A picture made of placed things.
struct RealWorldSceneSchema {
    std::string id;
    std::string name;
    std::string bgImgSrc;
    std::string bgMusicSrc;
    std::string customKey1;
    std::string customKey2;
    std::string customKey3;
    float h = 0;
    float w = 0;
    std::vector<RealWorldSceneObjectSchema> objectList;
};
inline void declare(const Keys& keys, RealWorldSceneSchema& r) {
    keys("id", r.id)("name", r.name)("bgImgSrc", r.bgImgSrc)("bgMusicSrc", r.bgMusicSrc)("customKey1", r.customKey1)(
        "customKey2", r.customKey2)("customKey3", r.customKey3)("h", r.h)("w", r.w)("objectList", r.objectList);
}

struct RealWorldSceneStoreSchema {
    std::string name;
    std::vector<RealWorldSceneSchema> scenes;
};
// Scenes are read from typesList, the same key that holds the groups of things in
// RealWorldObjectMetaInfoSchema.
inline void declare(const Keys& keys, RealWorldSceneStoreSchema& r) { keys("name", r.name)("typesList", r.scenes); }

}  // namespace QmApp::Schema
