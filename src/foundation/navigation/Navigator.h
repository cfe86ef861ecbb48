#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

/// Moves between screens by URI and keeps the history for the back key.
///
/// "appprotocol://scene/?id=..." replaces the running scene at the end of the frame, and
/// "appprotocol://layer/?id=...&transition=..." adds a layer to it. When nothing can be built for the id, an error is
/// logged, and the screen and the history stay as they were.
namespace QmApp::Services::Navigator {

/// Going forward adds the URI to the history unless it is there already; going back drops the last entry.
void navigateToUri(std::string uri, bool back = false);
/// Goes to the entry before the last. Without one it ends the app and returns false.
bool navigateBack();
/// Starts the history afresh with the home page.
void navigateToHome();
void navigateToStoryPage();
void navigateToSplashScreen();
/// Goes to the scene with that page id.
void navigateToScene(const std::string& id);
/// Goes to one of the numbered pages, of which there is one: 0, the sticker board.
void navigateToPage(int page);
void navigateToLayer(const std::string& uri);

/// The history holds at most one entry.
bool isHome();
bool isHomeUri(const std::string& uri);
bool isLayerUri(const std::string& uri);
/// Oldest first.
const std::vector<std::string>& getHistory();

/// These build without showing.
engine::Scene* getSceneFromUri(const std::string& uri);
engine::Node* getLayerFromUri(const std::string& uri);

}  // namespace QmApp::Services::Navigator
