#pragma once

#include <string>

namespace engine {

/// The program's answers to the life of its process. The engine drives the one constructed last.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null when there is none.
    static Application* current();

    /// The user's language as a lower-case ISO 639-1 code; "en" until the launcher sets it.
    static const std::string& language();
    static void setLanguage(std::string code);

    /// The named event that the engine raises on going to the background, before `onBackground`. The program may be
    /// ended there without another word, so whatever a scene has finished is to be kept now.
    static constexpr char kBackgroundEvent[] = "Application_EnterBackground";

    /// Called on the engine thread once there is a surface to draw on. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
