#pragma once

#include "controls/layout/div.h"
#include "storyapp/GameScoreSchema.h"

/// The tiles of the leaderboard. Each is packed into the box it is given, and takes its size from that.
namespace QmApp::JigsawCommon::LeaderTiles {

/// The first ranks have a column of large tiles to themselves.
inline constexpr int kTopTiles = 3;
inline constexpr int kMaxTiles = 9;
/// In pixels.
inline constexpr float kLineWidth = 2;

/// A rule whose thinner side is given in pixels.
engine::Node* createLine(engine::Size size);

void addUserScoreTile(Controls::div& box, const Schema::GameScoreSchema& user);
void addTopLeaderScoreTile(Controls::div& column, const Schema::GameScoreSchema& leader, int rank, bool withLine);
void addLeaderScoreTile(Controls::div& column, const Schema::GameScoreSchema& leader, int rank, bool withLine);

}  // namespace QmApp::JigsawCommon::LeaderTiles
