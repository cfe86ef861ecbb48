/*
 * Keeps one manager for the process, created on the first `getInstance` call, and lets the
 * Facebook cache follow the active session only after `Session::start` has run.
 */
#include "social/android/FacebookManager.h"

#include "engine/core/Forever.h"
#include "social/android/SessionPlatform.h"
#include "social/cache/Facebook.h"

namespace QmApp::Social {

FacebookManager& FacebookManager::getInstance() {
    static engine::Forever<engine::Ref<FacebookManager>> instance(engine::make<FacebookManager>());
    return **instance;
}

bool FacebookManager::startSession() {
    SessionPlatform::nativeSessionStart();
    Session::start();
    Facebook::getInstance().followActiveSession();
    return true;
}

}  // namespace QmApp::Social
