#pragma once

#include <string>

#include "jigsaw/pages/JigsawMapLayer.h"

/// The player's way along the map. Levels are numbered from 1 to 64 and stories from 0 to 7.
namespace support {

inline constexpr int kLevelsPerLand = 8;
inline constexpr int kLandCount = 8;

/// Stores wins up to that level, each with a hundred points a level number and its number modulo 4 in stars.
void winUpTo(int level);
/// Stores the first stories as watched.
void watchStories(int count);

/// The map that is showing, or null.
QmApp::StoryAppCommon::JigsawMapLayer* mapPage();
/// Shows the map as the home page's play button does, or as the game page does after that level.
void openMap();
void openMapAfter(int level);
engine::Node* levelNode(int level);
engine::Node* storyNode(int story);
/// Whether the node carries the ring of the next thing to play.
bool isMarkedNext(engine::Node* node);
bool isOnScreen(const engine::Node* node);

/// Taps a jelly button by the end of its image path, and waits until its click has had its effect.
void tapButton(const std::string& imageEnd);

}  // namespace support
