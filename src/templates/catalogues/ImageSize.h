#pragma once

#include "engine/scene/Sprite.h"

namespace QmApp::RealWorld {

/// Gives a record that lacks a width or a height both from its image, and says whether it had to.
template <class Record>
bool takeMissingSizeFromImage(Record& record, const std::string& imagePath) {
    if (record.w >= 1 && record.h >= 1) return false;
    const engine::Size size = engine::Sprite::create(imagePath)->contentSize();
    record.w = size.width;
    record.h = size.height;
    return true;
}

}  // namespace QmApp::RealWorld
