#pragma once

#include <vector>

#include "ads/AdsLoaderBase.h"

namespace QmApp::Common {

/// The waterfall of one ad id: tries its networks in order, one at a time, and raises `AdStatusChanged`.
class AdRotatorCore : public engine::Node {
public:
    enum class State { Loading, Loaded, Showing, Completed, Cancelled, RunOut };

    explicit AdRotatorCore(std::vector<AdsCoreSchema> configs) : configs_(std::move(configs)) {}

    /// Starts to load the current network's ad.
    bool createAd();
    bool show();
    bool hide();
    /// Ends the current network's ad; the next one is not tried.
    bool dispose();
    /// Gives up on the current network and loads the next. A banner is shown at once.
    void retry();
    bool isLoaded() const { return loader_ && loader_->isLoaded(); }
    /// Already up to date when the listeners of `AdStatusChanged` run.
    State state() const { return state_; }

    void onLoaded(const std::string& adId);
    void onComplete(const std::string& adId);
    void onCancelled(const std::string& adId);
    void onError(const std::string& adId);

private:
    const AdsCoreSchema& currentConfig() const { return configs_[index_]; }
    bool hasNextNetwork() const { return index_ + 1 < configs_.size(); }
    void announce(State state, AdStatusCode code, const std::string& adId);

    std::vector<AdsCoreSchema> configs_;
    std::size_t index_ = 0;
    engine::Ref<AdsLoaderBase> loader_;
    State state_ = State::Loading;
};

}  // namespace QmApp::Common
