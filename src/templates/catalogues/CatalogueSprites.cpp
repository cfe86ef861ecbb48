/*
 * Looks up catalogue objects by id and makes sprites of their pictures, singly or as the letters
 * of a word.
 */
#include "templates/catalogues/CatalogueSprites.h"

#include "engine/core/Log.h"
#include "templates/catalogues/RealWorldObjectMetaInfoStore.h"

namespace QmApp::Common::Utilities {
namespace {

using engine::Sprite;

constexpr float kLetterGap = 1;

Sprite* spriteOf(const std::string& objectId, engine::Vec2 position) {
    const auto* object = RealWorld::RealWorldObjectMetaInfoStore::getInstance().getObject(objectId);
    // A missing object is logged but still yields a sprite, so callers can use the result without
    // a null check.
    if (!object) engine::logError("The catalogue has no object \"%s\"", objectId.c_str());
    Sprite* sprite = object ? Sprite::create(object->imageUri) : Sprite::create();
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

Sprite* overlapImage(const engine::Node* node, const std::string& objectId) {
    return spriteOf(objectId, node->position());
}

engine::Node* textToSprite(const std::string& text, const std::string& prefix) {
    Sprite* word = Sprite::create();
    for (const char character : text) {
        Sprite* letter = spriteOf(prefix + "_" + character, {word->width(), 0});
        // A character without a picture is skipped and leaves no gap. Letters 20 and 30 wide start
        // at 0 and 21, and the word ends up 52 wide, with the height of its last letter.
        if (!letter->texture()) continue;
        word->setContentSize({word->width() + letter->width() + kLetterGap, letter->height()});
        word->addChild(letter);
    }
    word->setPosition(word->contentSize().centre());
    return word;
}

}  // namespace QmApp::Common::Utilities
