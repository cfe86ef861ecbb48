#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/scene/Layer.h"

namespace engine {

class Renderer;
class Texture;
struct DrawList;

struct WindowOptions {
    std::string title;
    int width = 1366;
    int height = 768;
};

/// When frames fall due: an interval apart, counted from the start of the running scene, so that what a scene times
/// from its start ends on a frame. A late frame is not made up for: the next one is due at once.
class FramePacer {
public:
    /// Counts the intervals from this time on.
    void restart(double seconds) { due_ = seconds; }
    /// When the next frame is due, asked at `now`.
    double next(double now, double interval);
    /// Whether that frame is late, and so should not wait for the screen's refresh either.
    bool late() const { return late_; }

private:
    double due_ = 0;
    bool late_ = false;
};

/// Runs the frames: input, answers from the network, actions and schedules, the change of scene, drawing.
class Director {
public:
    static Director& get();
    Director();
    ~Director();

    /// Null before the first scene has entered.
    Scene* runningScene() const { return runningScene_; }
    /// Runs the first scene, or replaces the running one, between this frame and the next.
    void showScene(Scene* scene);
    /// The scene that waits to be shown, if any.
    Scene* nextScene() const { return nextScene_; }
    /// A node that is always running and never drawn, for the actions and schedules of services.
    Node& serviceNode() { return *serviceNode_; }
    /// Calls back on the next frame.
    void post(std::function<void()> callback);
    /// Readies a texture for drawing ahead of the frame that first shows it.
    void prepare(Texture& texture);

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    /// While the animation is stopped, frames do nothing and frame time stands still.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// Ends the program after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Asks for typed text, and an on-screen keyboard where the machine has one.
    void setTextInput(bool wanted) { wantsText_ = wanted; }
    bool wantsTextInput() const { return wantsText_; }

    /// Cancels touches, raises `Application::kBackgroundEvent` on the way down and calls the application; asking for
    /// the state it is already in does nothing.
    void enterBackground();
    void enterForeground();

    /// Opens the window, launches the application and runs frames, calling `beforeFrame` ahead of each, until the
    /// program ends. Returns what went wrong, or an empty text.
    std::string runInWindow(const WindowOptions& options, const std::function<void()>& beforeFrame);
    /// Reaching the display takes a good part of the start and needs no window, so it may begin while the program is
    /// still readied: `prepareDisplay` before any other thread runs, then `connectDisplay` on the thread that will run
    /// the window. What goes wrong there is left for the window to find and tell.
    static void prepareDisplay(const std::string& title);
    static void connectDisplay();

    /// One frame, without drawing, for the time that the clock has moved since the last.
    void runFrame();
    /// What the running scene draws now.
    const DrawList& recordFrame();
    /// Draws the running scene and reads the frame back.
    Image captureFrame();
    /// Draws a node's own rectangle on a transparent ground, at the content scale.
    Image capture(Node& node);
    /// Releases the scenes and all that they held.
    void closeScenes();

private:
    void collectBusyNodes(Node& node);
    void changeScene();
    void dropRunningScene();

    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    Ref<Node> serviceNode_;
    std::vector<Ref<Node>> busyNodes_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Renderer> renderer_;
    double animationInterval_ = 1.0 / 60;
    double lastFrameTime_ = 0;
    FramePacer pacer_;
    bool animating_ = true;
    bool inBackground_ = false;
    bool wantsText_ = false;
    bool ended_ = false;
};

}  // namespace engine
