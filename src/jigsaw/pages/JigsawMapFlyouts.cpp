// The flyouts that the map's header opens.
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/ResourceLoader.h"
#include "jigsaw/flyouts/DiamondExchangeFlyout.h"
#include "jigsaw/flyouts/store/ConsumableUpdateFlyout.h"
#include "jigsaw/flyouts/store/StoreFlyout.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "jigsaw/pages/PageUris.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::StoryAppCommon {

using namespace JigsawCommon;

namespace {

// This is how long clearActiveFyoutAndCallbackFn waits between hiding a flyout and running its
// callback.
constexpr float kJumpOutSeconds = 0.5f;

}  // namespace

void JigsawMapLayer::showDiamondsFlyout() { showFlyout(DiamondExchangeFlyout::create()); }

void JigsawMapLayer::showLivesFlyout() { showExchangeFlyout(ConsumableUpdateFlyoutType::Lives, "text_add_more_lives"); }

void JigsawMapLayer::showHintsFlyout() { showExchangeFlyout(ConsumableUpdateFlyoutType::Hints, "text_add_more_hints"); }

void JigsawMapLayer::showExchangeFlyout(ConsumableUpdateFlyoutType type, const std::string& titleId) {
    // The flyout is the scene's child, not the map's.
    const auto callback = [this](void (JigsawMapLayer::*member)()) {
        // Turns a member function into the plain function that a button takes. The flyout and its
        // buttons do not belong to the map, so the call is bound to the map's lifetime.
        return std::function<void()>(engine::whileAlive(this, [this, member] { (this->*member)(); }));
    };
    auto* flyout = LivesHintsExchangeFlyout::create(type, callback(&JigsawMapLayer::hideDiamondExchangeFlyout),
                                                    callback(&JigsawMapLayer::diamondExchangeFlyoutOnStoreButtonClick),
                                                    callback(&JigsawMapLayer::diamondExchangeFlyoutPlayButtonClick));
    flyout->setTitle(Common::Utilities::localized(titleId));
    showFlyout(flyout);
}

void JigsawMapLayer::showFlyout(FlyoutBase* flyout) {
    // Two counters tapped in quick succession both click.
    hideActiveFlyout();
    // The field is a weak handle and does not keep the flyout alive. A flyout that is gone by the
    // next call simply fails to lock.
    activeFlyout_ = flyout;
    flyout->show(Common::LayerTransitionEffect::JumpInBottom);
}

void JigsawMapLayer::hideActiveFlyout() {
    // The field is emptied before hide() runs, so a second call, or one made while the flyout
    // hides, finds nothing left to hide.
    if (const auto flyout = std::exchange(activeFlyout_, nullptr).lock()) flyout->hide();
}

// An empty callback means that the flyout is only hidden. Otherwise the next flyout or page waits
// half a second, so that it does not open over one that is still leaving.
void JigsawMapLayer::clearActiveFyoutAndCallbackFn(std::function<void()> callback) {
    hideActiveFlyout();
    if (callback) runAfter(kJumpOutSeconds, std::move(callback));
}

void JigsawMapLayer::hideDiamondExchangeFlyout() { clearActiveFyoutAndCallbackFn({}); }

void JigsawMapLayer::diamondExchangeFlyoutOnStoreButtonClick() {
    clearActiveFyoutAndCallbackFn([this] { onExchangeFlyoutStore(); });
}

// onExchangeFlyoutPlay is static, so it is passed as it stands, with no map captured.
void JigsawMapLayer::diamondExchangeFlyoutPlayButtonClick() { clearActiveFyoutAndCallbackFn(onExchangeFlyoutPlay); }

void JigsawMapLayer::onExchangeFlyoutStore() { showFlyout(StoreFlyout::create()); }

void JigsawMapLayer::onExchangeFlyoutPlay() {
    // The level is read when the delayed callback runs, not when the flyout was opened.
    const ScoreManager& scores = ScoreManager::getInstance();
    Services::Navigator::navigateToUri(gamePageUri(scores.getCurrentMasterLevelId(), scores.getCurrentSubLevelId()));
}

}  // namespace QmApp::StoryAppCommon
