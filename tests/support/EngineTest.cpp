/*
 * Drives the engine frame by frame for tests. A frame advances the hand-stepped clock, calls the
 * subscribed hooks and then runs the Director once. Input is handed to Pointers or Events first
 * and followed by one such frame, so its effects can be checked on return. Lookups walk the node
 * tree afresh, and the fixture collects logged errors from its construction until its scenes are
 * closed.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <fstream>
#include <list>
#include <map>

#include "engine/app/View.h"
#include "engine/core/Clock.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/input/Pointers.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace support {
namespace {

constexpr std::int64_t kStartWallMillis = 1'750'000'000'000;

Forever<std::list<std::function<void()>>> frameHooks;
Forever<std::map<int, Vec2>> fingers;

// The hooks run after the clock has moved and ahead of the frame, which therefore sees what they
// did. They are called from a copy of the list because a hook may end a subscription, its own
// included, and so erase an entry during the loop.
void runFrameAfter(double seconds) {
    Clock::get().advance(seconds);
    if (Director::get().isAnimating()) {
        for (const auto& hook : std::list(*frameHooks)) hook();
    }
    Director::get().runFrame();
}

// Rounds a part of a frame up: 0.31 s is 18.6 frames and gives 19. The thousandth taken off
// absorbs floating-point error, so that 0.3 s gives 18 even if the division lands just above it.
int framesIn(double seconds) { return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3)); }

void appendNodes(Node* node, std::vector<Node*>& nodes) {
    nodes.push_back(node);
    for (const auto& child : node->children()) appendNodes(child, nodes);
}

template <class T, class Matches>
Node* lastShown(Node* root, Matches matches) {
    Node* found = nullptr;
    for (T* node : findAll<T>(root)) {
        if (node->isShown() && matches(*node)) found = node;
    }
    return found;
}

}  // namespace

void stepFrame() { runFrameAfter(kFrameSeconds); }

void advance(double seconds) {
    for (int frame = framesIn(seconds); frame > 0; --frame) stepFrame();
}

bool advanceUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (int frame = framesIn(limitSeconds); !done(); --frame) {
        if (frame == 0) return false;
        stepFrame();
    }
    return true;
}

// Frames advance the clock by 0 seconds here, however long the real wait. At least one runs, and
// the wait repeats because handling a response may start another request.
void settleNetwork() {
    do {
        HttpClient::get().waitForResponse();
        runFrameAfter(0);
    } while (!HttpClient::get().idle() && Director::get().isAnimating() && !Director::get().hasEnded());
}

Subscription beforeEachFrame(std::function<void()> hook) {
    // List iterators survive changes to other entries, so a subscription can later erase exactly
    // its own hook.
    const auto entry = frameHooks->insert(frameHooks->end(), std::move(hook));
    return Subscription{[entry] { frameHooks->erase(entry); }};
}

void press(Vec2 location, int finger) {
    (*fingers)[finger] = location;
    Pointers::get().press(finger, location);
    stepFrame();
}

void moveFinger(Vec2 location, int finger) {
    (*fingers)[finger] = location;
    Pointers::get().move(finger, location);
    stepFrame();
}

void release(int finger) {
    Pointers::get().release(finger, (*fingers)[finger]);
    stepFrame();
}

void cancelTouches() {
    Pointers::get().cancelAll();
    stepFrame();
}

void pressBack() {
    Events::get().dispatchKey(Key::Back, true);
    Events::get().dispatchKey(Key::Back, false);
    stepFrame();
}

void typeText(const std::string& text) {
    if (Director::get().wantsTextInput()) Events::get().dispatchText(text);
    stepFrame();
}

void tap(Vec2 location) {
    press(location);
    release();
}

void tap(const Node* node) {
    ASSERT_NE(node, nullptr) << "there is nothing to tap";
    tap(centreOf(node));
}

void slideFinger(Vec2 to, double seconds, int finger) {
    // Copied before the loop, since each moveFinger overwrites the stored location. Over 0.3 s
    // there are 17 moves on the way and an 18th exactly to the target; a time of 0 leaves a single
    // jump.
    const Vec2 from = (*fingers)[finger];
    const int frames = framesIn(seconds);
    for (int frame = 1; frame < frames; ++frame) moveFinger(from + (to - from) * frame / frames, finger);
    moveFinger(to, finger);
}

void drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    slideFinger(to, seconds);
    release();
}

Vec2 centreOf(const Node* node) { return node->toWorld(node->contentSize().centre()); }

std::vector<Node*> allNodes(Node* root) {
    std::vector<Node*> nodes;
    if (!root) root = Director::get().runningScene();
    if (root) appendNodes(root, nodes);
    return nodes;
}

Node* findImage(const std::string& pathEnd, Node* root) {
    return lastShown<Sprite>(
        root, [&](const Sprite& sprite) { return sprite.texture() && sprite.texture()->path().ends_with(pathEnd); });
}

Node* findText(const std::string& text, Node* root) {
    return lastShown<Label>(root, [&](const Label& label) { return label.text() == text; });
}

std::vector<std::string> shownTexts(Node* root) {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>(root)) {
        if (label->isShown()) texts.push_back(label->text());
    }
    return texts;
}

Color drawnColorAt(Vec2 location) {
    const Vec2 pixel = View::get().toPixels().apply(location);
    return Director::get().captureFrame().colorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void saveScreenshot(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << Director::get().captureFrame().encodePng();
    EXPECT_TRUE(file.flush()) << "cannot write " << path;
}

EngineTest::EngineTest() {
    setLogListener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
        if (keepsLines_) lines_.emplace_back(line);
    });
    Clock::get().stepByHand(kStartWallMillis);
    Files::get().setAssetRoot(assetDirectory());
    Files::get().setWritableDirectory(dataDirectory_.path());
    Director::get().showScene(Scene::create());
    runFrameAfter(0);
}

EngineTest::~EngineTest() {
    // The scenes close while the listener still collects, so errors from closing them fail the
    // test. The listener holds `this` and must be gone before the members are.
    Director::get().closeScenes();
    setLogListener(nullptr);
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors in the log";
}

const std::vector<std::string>& EngineTest::logLines() {
    keepsLines_ = true;
    return lines_;
}

}  // namespace support
