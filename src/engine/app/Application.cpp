/*
 * Keeps the two process-wide values behind Application's static functions: the current instance
 * and the language code.
 */
#include "engine/app/Application.h"

#include "engine/core/Forever.h"

namespace engine {
namespace {

Application* adopted = nullptr;

std::string& languageCode() {
    static Forever<std::string> code{"en"};
    return *code;
}

}  // namespace

Application::Application() { adopted = this; }

Application::~Application() {
    // An older instance that is destroyed must not clear the place of a newer one.
    if (adopted == this) adopted = nullptr;
}

Application* Application::current() { return adopted; }

const std::string& Application::language() { return languageCode(); }

void Application::setLanguage(std::string code) { languageCode() = std::move(code); }

}  // namespace engine
