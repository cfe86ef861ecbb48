/*
 * Remembers each path's outcome, failure included, so a broken file is not tried again until
 * `clear`.
 */
#include "jigsaw/cutter/DecodedImages.h"

namespace QmApp::JigsawCommon {

const engine::Image* DecodedImages::load(const std::string& path) {
    auto [entry, isNew] = images_.try_emplace(path);
    if (isNew) entry->second = engine::Image::load(path);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace QmApp::JigsawCommon
