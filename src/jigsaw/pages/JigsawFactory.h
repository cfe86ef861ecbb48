#pragma once

#include <string>

namespace engine {
class Node;
}

namespace QmApp::JigsawCommon {

class JigsawBaseLayer;

/// Builds the game's pages and flyouts by the ids that URIs carry.
namespace JigsawFactory {

void registerWithBigFactory();

/// Both give null for an id that is not theirs.
engine::Node* createNode(const std::string& id, const std::string& uri);
engine::Node* createLayer(const std::string& id, const std::string& uri);

/// The game layer for the level that the URI names.
JigsawBaseLayer* createJigsawLayer(const std::string& uri);

}  // namespace JigsawFactory
}  // namespace QmApp::JigsawCommon
