#pragma once

#include <string>

namespace engine {
class Node;
}

/// Builds the screens that the story-app framework itself owns.
namespace QmApp::StoryAppCommon::StoryAppFactory {

void registerWithBigFactory();
/// Null for an id that is not the story scene's.
engine::Node* createNode(const std::string& id, const std::string& uri);
/// Always null: score boards belong to the games.
engine::Node* createLayer(const std::string& id, const std::string& uri);

}  // namespace QmApp::StoryAppCommon::StoryAppFactory
