#pragma once

#include <string>
#include <vector>

namespace QmApp::StoryAppCommon {

/// A picture on the map, and how it moves.
struct MapDecorativeMeta {
    std::string id;
    int mLevelId = 0;
    std::string imgUri;
    int x = 0;
    int y = 0;
    int zIndex = 0;
    float anchorPointX = 0.5f;
    float anchorPointY = 0.5f;
    bool hasAnimation = false;
    /// "UpDown", "LeftRight" or "Pendulam".
    std::string animationType;
    bool isRepetitive = false;
    float transitionInterval = 0;
    float hDisp = 0;
    float vDisp = 0;
    float angularRotation = 0;
    bool hasAnimationFrameSet = false;
    /// Image paths.
    std::vector<std::string> animationFrameSet;
};

struct MapDecorativeMetaInfo {
    std::string id;
    std::vector<MapDecorativeMeta> decorativeList;
};

/// The decorations of the map. Its records last for the process.
class MapDecorator {
public:
    static MapDecorator& getInstance();
    MapDecorator() { Initialize(); }

    const MapDecorativeMetaInfo& getMapDecoratives() const { return decoratives_; }

private:
    void Initialize();

    MapDecorativeMetaInfo decoratives_;
};

}  // namespace QmApp::StoryAppCommon
