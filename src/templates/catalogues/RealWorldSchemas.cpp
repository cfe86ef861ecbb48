/*
 * Reads a placed scene object from keyed data in layers: its placement first, then the fields that
 * a component shares, then those that only a whole object has. Nesting stops after one level,
 * because a component is read without a components list of its own.
 */
#include "templates/catalogues/RealWorldSchemas.h"

namespace QmApp::Schema {
namespace {

void declareComponent(const Keys& keys, RealWorldSceneObjectSchema& r) {
    declarePlacement(keys, r);
    keys("parentId", r.parentId)("name", r.name)("color", r.color)("rotate", r.rotate)("scale", r.scale);
}

}  // namespace

void declarePlacement(const Keys& keys, RealWorldSceneObjectSchema& r) {
    // In a file, what is left out is 0, unlike in a new record.
    r.x = r.y = r.w = r.h = r.zIndex = 0;
    keys("objectId", r.objectId)("imgSrc", r.imgSrc)("x", r.x)("y", r.y)("w", r.w)("h", r.h)("zIndex", r.zIndex);
}

void declare(const Keys& keys, RealWorldSceneObjectSchema& r) {
    declareComponent(keys, r);
    keys("visible", r.visible)("musicSrc", r.musicSrc)("attributes", r.attributes);
    keys("animationName", r.animationName)("animationType", r.animationType);
    keys("animationRepeatCount", r.animationRepeatCount)("rhymeTimeLength", r.rhymeTimeLength);
    keys("animationStartTime", r.animationStartTime)("animationEndTime", r.animationEndTime);
    for (const Keys& component : keys.each("components")) {
        declareComponent(component, r.components.emplace_back());
        // The component reader has no visible key, so a component takes the value read for its
        // parent a few lines up.
        r.components.back().visible = r.visible;
    }
}

}  // namespace QmApp::Schema
