#pragma once

#include "ads/AdsLoaderBase.h"
#include "foundation/util/SharedObject.h"

namespace QmApp::Common {

/// The loader of the Android build, which drives the host's ad helpers.
class AdsLoader : public AdsLoaderBase {
public:
    /// The custom creator to register as `kCreatorId`.
    static SharedObject injectCreateDependency(const SharedObject& config);
    using AdsLoaderBase::AdsLoaderBase;

    bool isLoaded() const override;

protected:
    bool createImpl() override;
    bool showImpl() override;
    bool hideImpl() override;
    bool disposeImpl() override;
};

}  // namespace QmApp::Common
