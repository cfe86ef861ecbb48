#pragma once

#include <string>
#include <vector>

#include "ads/AdsCoreSchema.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Node.h"

namespace QmApp::Common {

/// An ad on a page. It starts to load as it is made, and moves on to other networks while it is in the running scene.
/// Its news is the global event `AdStatusChanged`, with an `AdStatusCode` and the ad id.
class QmAd : public engine::Node {
public:
    static QmAd* create(std::string adId) { return engine::make<QmAd>(std::move(adId)); }
    explicit QmAd(std::string adId);
    ~QmAd() override { dispose(); }

    void createAd();
    void show();
    void hide();
    bool isLoaded() const;
    const std::string& getAdId() const { return adId_; }

    /// Has a listener of the `GlobalEventHub` end with this ad.
    void addGlobalEventHandle(engine::Subscription handle) { eventHandles_.push_back(std::move(handle)); }
    /// Ends the ad and those listeners; one of them may call it. A second call leaves a newer ad of this id alone.
    void dispose();

private:
    std::string adId_;
    std::vector<engine::Subscription> eventHandles_;
    bool disposed_ = false;
};

}  // namespace QmApp::Common
