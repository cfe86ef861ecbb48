#pragma once

#include <string>

#include "foundation/util/Text.h"

namespace QmApp::JigsawCommon {

/// The scene that plays a level.
inline std::string gamePageUri(const std::string& mLevelId, const std::string& levelId) {
    return Common::Utilities::format("appprotocol://scene/?id=StoryApp.JigsawGamePage&mLevelId={0}&levelId={1}",
                                     mLevelId, levelId);
}

}  // namespace QmApp::JigsawCommon
