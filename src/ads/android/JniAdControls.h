#pragma once

#include "ads/AdsCoreSchema.h"
#include "ads/android/AdView.h"

/// Keeps one live view for each ad network: a second ad on a network takes the first one's place. Every call about a
/// network that has no view, or is not known, does nothing.
class JniAdControls {
public:
    using Config = QmApp::Common::AdsCoreSchema;

    static JniAdControls& getInstance();

    void createAd(const Config& config);
    void showAds(const Config& config);
    void hideAds(const Config& config);
    void disposeAd(const Config& config);
    bool isLoaded(const Config& config) const;

private:
    struct Network;

    static const Network* findNetwork(const Config& config);
    AdView* findView(const Config& config) const;

    engine::Ref<AdView> admobView_;
    engine::Ref<AdView> mmediaView_;
    engine::Ref<AdView> amazonView_;
    engine::Ref<AdView> adcolonyView_;
    engine::Ref<AdView> chartboostView_;
    engine::Ref<AdView> unityView_;
};
