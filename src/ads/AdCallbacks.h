#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace QmApp::Common {

/// Who hears what becomes of an ad. Each callback receives the ad id.
struct AdCallbacks {
    using Callback = std::function<void(const std::string& adId)>;

    /// Runs one of the four while the target lives. It works on copies, because a callback may dispose of the ad.
    void call(Callback AdCallbacks::*which, std::string adId) const {
        const auto held = target.lock();
        if (const Callback callback = this->*which; held && callback) callback(adId);
    }

    engine::Weak<const engine::Object> target;
    Callback loaded;
    Callback complete;
    Callback cancelled;
    Callback error;
};

}  // namespace QmApp::Common
