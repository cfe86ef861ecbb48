#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/draw/Image.h"

namespace QmApp::JigsawCommon {

/// The images of a level while it opens. The board and the cutter both need them, and decoding is the slow part.
class DecodedImages {
public:
    /// Decodes the file on first use. Null, and one error in the log, when it is missing or broken.
    const engine::Image* load(const std::string& path);
    void clear() { images_.clear(); }

private:
    std::map<std::string, std::optional<engine::Image>> images_;
};

}  // namespace QmApp::JigsawCommon
