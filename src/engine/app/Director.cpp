/*
 * Drives the program from the window down to the single frame. runInWindow launches the
 * application, then loops over window events, runFrame, drawing and a sleep that the pacer
 * measures. runFrame hands out input and network answers, advances the timelines of busy nodes,
 * and after them lets a waiting scene take over. Frame time and pacer restart together when the
 * animation starts or a scene has entered, which keeps the wait before it out of the actions'
 * time.
 */
#include "engine/app/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/action/Timeline.h"
#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/draw/ScreenlessRenderer.h"
#include "engine/input/Events.h"
#include "engine/input/Pointers.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// Whatever a frame took beyond this was a stall, and must not show as a leap or cost the player time.
constexpr double kLongestFrame = 0.1;

}  // namespace

// Example with an interval of 0.1 and the last beat at 1.0: asked at 1.35, the beat of 1.1 is
// late, so `due_` skips two intervals to 1.3, the frame runs at once, and the next falls due at
// 1.4.
double FramePacer::next(double now, double interval) {
    due_ += interval;
    late_ = due_ <= now;
    if (!late_) return due_;
    // Those after it keep the beat.
    due_ += std::floor((now - due_) / interval) * interval;
    return now;
}

Director& Director::get() {
    static Forever<Director> instance;
    return *instance;
}

Director::Director()
    : serviceNode_(Node::create()),
      canvas_(std::make_unique<Canvas>()),
      renderer_(std::make_unique<ScreenlessRenderer>()) {
    serviceNode_->enter();
}

Director::~Director() = default;

void Director::showScene(Scene* scene) {
    // The last call wins. A scene that was still waiting is handed to holdForFrame and not dropped
    // on the spot, since the caller may still be using it.
    if (nextScene_) holdForFrame(nextScene_);
    nextScene_ = scene;
}

// The service node's timeline skips what was added in the current frame, so a callback posted by
// an action runs one frame later.
void Director::post(std::function<void()> callback) { serviceNode_->run(act::call(std::move(callback))); }

void Director::prepare(Texture& texture) { renderer_->prepare(texture); }

void Director::startAnimation() {
    animating_ = true;
    lastFrameTime_ = Clock::get().steadySeconds();
    pacer_.restart(lastFrameTime_);
}

void Director::enterBackground() {
    // The flag changes before the calls below, so asking again from inside one of them does
    // nothing.
    if (std::exchange(inBackground_, true)) return;
    Pointers::get().cancelAll();
    Events::get().raise(Application::kBackgroundEvent);
    if (Application* application = Application::current()) application->onBackground();
}

void Director::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    if (Application* application = Application::current()) application->onForeground();
}

std::string Director::runInWindow(const WindowOptions& options, const std::function<void()>& beforeFrame) {
    Window window(options);
    if (!window.problem().empty()) return window.problem();
    // In place before onLaunch, so textures readied during the launch go to the window's renderer.
    renderer_ = window.makeRenderer();

    Application* application = Application::current();
    const bool launched = application && application->onLaunch();
    pacer_.restart(Clock::get().steadySeconds());
    while (launched && !ended_) {
        window.handleEvents();
        if (animating_ && !ended_) {
            if (beforeFrame) beforeFrame();
            // Held weakly, because a raw pointer could match a new scene that was allocated at the
            // old one's address.
            const Weak<Scene> before = runningScene_;
            runFrame();
            const bool newScene = before.get() != runningScene_;
            // A late frame is shown at once rather than a refresh later still, and so is a scene's first, a new page.
            if (newScene || pacer_.late()) {
                renderer_->presentAtOnce(recordFrame());
            } else {
                renderer_->present(recordFrame());
            }
            if (newScene) logDebug("A new scene is on the screen");
        }
        // Sleeps while the animation is stopped too, so window events are still handled once an
        // interval.
        Clock::get().sleepUntil(pacer_.next(Clock::get().steadySeconds(), animationInterval_));
    }
    closeScenes();
    // Replaced while the window still exists: this member outlasts the call, the window does not.
    renderer_ = std::make_unique<ScreenlessRenderer>();
    return launched ? "" : "the application could not start";
}

void Director::prepareDisplay(const std::string& title) { Window::prepareDisplay(title); }

void Director::connectDisplay() { Window::connectDisplay(); }

void Director::runFrame() {
    if (!animating_ || ended_) return;
    const double now = Clock::get().steadySeconds();
    // After a stall of 2 s the actions move on by 0.1 s, and a clock that went back counts as 0.
    const double seconds = std::clamp(now - std::exchange(lastFrameTime_, now), 0.0, kLongestFrame);

    Pointers::get().flushMoves();
    HttpClient::get().deliverResponses();

    // What the input and answers above have added carries the previous frame's number, and so
    // already advances in this frame.
    Timeline::beginFrame();
    // Gathered before any of them advances, because callbacks may change the tree; the list holds
    // a Ref to each node until all have had their turn.
    collectBusyNodes(*serviceNode_);
    if (runningScene_) collectBusyNodes(*runningScene_);
    for (const auto& node : busyNodes_) node->timeline_->advance(seconds);
    busyNodes_.clear();

    if (nextScene_) changeScene();
    releaseFrameObjects();
}

void Director::collectBusyNodes(Node& node) {
    if (node.timeline_ && !node.timeline_->isIdle()) busyNodes_.emplace_back(&node);
    for (const auto& child : node.children_) collectBusyNodes(*child);
}

void Director::changeScene() {
    // Taken out first, so that a showScene called while the old scene exits or the new one enters
    // waits for the next frame.
    const Ref<Scene> next = std::move(nextScene_);
    dropRunningScene();
    runningScene_ = next;
    runningScene_->enter();
    // Measured after the scene has entered, so the time it took to set up is not charged to its
    // first actions.
    lastFrameTime_ = Clock::get().steadySeconds();
    pacer_.restart(lastFrameTime_);
}

void Director::dropRunningScene() {
    if (runningScene_) {
        runningScene_->exit();
        runningScene_->cleanUpSubtree();
    }
    runningScene_.reset();
    canvas_->clear();
    releaseFrameObjects();
}

void Director::closeScenes() {
    dropRunningScene();
    // Cleared after the running scene has gone, as its exit may have asked for another.
    nextScene_.reset();
    serviceNode_->cleanUpSubtree();
    releaseFrameObjects();
    TextureCache::get().clear();
}

const DrawList& Director::recordFrame() {
    return canvas_->record(runningScene_, View::get().toPixels(), View::get().zoomedFrameSize());
}

Image Director::captureFrame() { return renderer_->capture(recordFrame(), kBlack); }

Image Director::capture(Node& node) {
    const float scale = View::get().contentScale();
    const Size surface{std::round(node.width() * scale), std::round(node.height() * scale)};
    // Turns the y axis over, since the node counts upwards and the image downwards: at a height of
    // 50 and a scale of 2, y = 0 lands on row 100 and y = 50 on row 0.
    const Transform toPixels{scale, 0, 0, -scale, 0, surface.height};
    Canvas canvas;
    // The inverse cancels the node's own place in its parent, so its rectangle starts at the
    // image's corner. A separate canvas leaves the recorded frame alone.
    return renderer_->capture(canvas.record(&node, toPixels * node.toParentTransform().inverse(), surface),
                              kTransparent);
}

}  // namespace engine
