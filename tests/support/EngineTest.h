#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/core/Subscription.h"
#include "support/Paths.h"

/// The harness. Time moves only through these calls, and input goes the way a real pointer's does.
namespace support {

inline constexpr double kFrameSeconds = 1.0 / 60;

void stepFrame();
/// Runs frames for a span of game time.
void advance(double seconds);
/// Runs frames until `done`; false if that takes longer than `limitSeconds` of game time.
bool advanceUntil(const std::function<bool()>& done, double limitSeconds = 10);
/// Runs frames until no HTTP request is under way, waiting in real time with the game's clock all but still.
void settleNetwork();
/// Calls `hook` before each frame for as long as the subscription is held.
engine::Subscription beforeEachFrame(std::function<void()> hook);

/// Each of these takes one frame. Locations are in world points.
void press(engine::Vec2 location, int finger = 0);
void moveFinger(engine::Vec2 location, int finger = 0);
void release(int finger = 0);
void cancelTouches();
void pressBack();
void typeText(const std::string& text);
/// A press and a release.
void tap(engine::Vec2 location);
void tap(const engine::Node* node);
/// Moves a finger that is down to `to`, evenly, over a time.
void slideFinger(engine::Vec2 to, double seconds, int finger = 0);
/// A press, a slide and a release.
void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);

/// The middle of a node, in world points.
engine::Vec2 centreOf(const engine::Node* node);
/// Every node at or below `root` (the running scene by default), parents first.
std::vector<engine::Node*> allNodes(engine::Node* root = nullptr);

template <class T>
std::vector<T*> findAll(engine::Node* root = nullptr) {
    std::vector<T*> found;
    for (engine::Node* node : allNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The first node of a type, or null.
template <class T>
T* find(engine::Node* root = nullptr) {
    const auto found = findAll<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// The last shown sprite whose image path ends with `pathEnd`, or null.
engine::Node* findImage(const std::string& pathEnd, engine::Node* root = nullptr);
/// The last shown label with this text, or null.
engine::Node* findText(const std::string& text, engine::Node* root = nullptr);
/// The texts of all shown labels.
std::vector<std::string> shownTexts(engine::Node* root = nullptr);

/// The colour drawn at a world point.
engine::Color drawnColorAt(engine::Vec2 location);
/// Writes the frame as a PNG file.
void saveScreenshot(const std::string& path);

/// A screenless engine on a hand-stepped clock, with the built assets, a temporary data directory and an empty running
/// scene. A test fails if it ends with an error in the log that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static engine::Scene* scene() { return engine::Director::get().runningScene(); }
    /// Adds a node to the running scene.
    template <class T>
    static T* show(T* node) {
        scene()->addChild(node);
        return node;
    }

    /// The errors logged since the last call; taking them says that they were expected.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    /// Every line logged, of any level, from the first call of this on.
    const std::vector<std::string>& logLines();
    const TemporaryDirectory& dataDirectory() const { return dataDirectory_; }

private:
    TemporaryDirectory dataDirectory_;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
    bool keepsLines_ = false;
};

}  // namespace support
