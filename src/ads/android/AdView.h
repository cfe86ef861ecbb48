#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The library's side of one network's ad.
class AdView : public engine::Node {
public:
    /// Starts the loading. Some networks need a third text, such as a zone or a signature.
    virtual bool init(const std::string& /*unitId*/, const std::string& /*adId*/) { return true; }
    virtual bool init(const std::string& /*unitId*/, const std::string& /*adId*/, const std::string& /*extra*/) {
        return true;
    }
    /// Shows the ad, in the host's words.
    virtual void loadAd() {}
    virtual void disposeAd() {}
    virtual void hideAd() {}
    virtual bool isLoaded() const { return false; }
};
