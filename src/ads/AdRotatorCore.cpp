/*
 * Works through the configurations of one ad id, with one loader alive at a time. createAd builds
 * the loader for index_ and binds its callbacks; these become state changes and global events. An
 * error with networks left schedules retry, which drops the loader, advances index_ and calls
 * createAd again.
 */
#include "ads/AdRotatorCore.h"

#include "engine/core/Log.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/services/GlobalEventHub.h"

namespace QmApp::Common {
namespace {

constexpr float kRetrySeconds = 0.1f;

}  // namespace

bool AdRotatorCore::createAd() {
    engine::logDebug("QmLog::AdRotatorCore::createAd");
    if (index_ >= configs_.size()) return false;

    const auto created = BigFactory::getInstance().createCustomFn(
        AdsLoaderBase::kCreatorId, std::make_shared<const AdsCoreSchema>(currentConfig()));
    const auto loader = created.as<engine::Ref<AdsLoaderBase>>();
    if (!loader) {
        state_ = State::RunOut;
        return false;
    }
    // Set before the loader starts, since a loader that reports back from inside its createAd
    // would otherwise have its Loaded overwritten.
    state_ = State::Loading;
    loader_ = *loader;
    // The bound functions hold a bare pointer. AdCallbacks::call locks target first, so they do
    // not run once the rotator is gone.
    loader_->setAdEventCallbacks({.target = this,
                                  .loaded = std::bind_front(&AdRotatorCore::onLoaded, this),
                                  .complete = std::bind_front(&AdRotatorCore::onComplete, this),
                                  .cancelled = std::bind_front(&AdRotatorCore::onCancelled, this),
                                  .error = std::bind_front(&AdRotatorCore::onError, this)});
    addChild(loader_);
    return loader_->createAd();
}

bool AdRotatorCore::show() {
    engine::logDebug("QmLog::AdRotatorCore::show");
    if (!loader_) return false;
    // A show that comes before the load, as from retry for a banner, reaches the loader but leaves
    // the state alone.
    if (state_ == State::Loaded) state_ = State::Showing;
    return loader_->show();
}

bool AdRotatorCore::hide() {
    engine::logDebug("QmLog::AdRotatorCore::hide");
    return loader_ && loader_->hide();
}

bool AdRotatorCore::dispose() {
    engine::logDebug("QmLog::AdRotatorCore::dispose");
    if (!loader_) return false;
    // Also cancels a retry that onError has scheduled, which would otherwise start the next
    // network after the disposal.
    stopAllActions();
    hide();
    loader_->dispose();
    removeChild(loader_);
    loader_.reset();
    return true;
}

void AdRotatorCore::retry() {
    engine::logDebug("QmLog::AdRotatorCore::retry");
    dispose();
    ++index_;
    // createAd must be asked first: it returns false when index_ is past the end, where
    // currentConfig would read out of range.
    if (createAd() && currentConfig().isBanner()) show();
}

void AdRotatorCore::onLoaded(const std::string& adId) {
    // Some networks report the load twice, which must not make a running ad look ready to be shown again.
    announce(state_ == State::Showing ? State::Showing : State::Loaded, kAdLoaded, adId);
}

void AdRotatorCore::onComplete(const std::string& adId) { announce(State::Completed, kAdCompleted, adId); }

void AdRotatorCore::onCancelled(const std::string& adId) { announce(State::Cancelled, kAdAbandoned, adId); }

void AdRotatorCore::onError(const std::string& adId) {
    // With three configurations, errors at index 0 and 1 lead to a retry, and the one at index 2
    // is announced.
    if (hasNextNetwork()) {
        engine::logDebug("QmLog::AdRotatorCore::onError 2");
        state_ = State::Loading;
        // The delay lets the loader's own error call return before retry disposes of that loader.
        runAfter(kRetrySeconds, [this] { retry(); });
    } else {
        engine::logDebug("QmLog::AdRotatorCore::onError 1");
        announce(State::RunOut, kAdAbandoned, adId);
    }
}

void AdRotatorCore::announce(State state, AdStatusCode code, const std::string& adId) {
    state_ = state;
    GlobalEventHub::getInstance().executeEvent(AdStatusChanged, code, adId);
}

}  // namespace QmApp::Common
