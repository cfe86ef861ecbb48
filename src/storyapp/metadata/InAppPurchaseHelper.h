#pragma once

#include <string>
#include <vector>

namespace QmApp::StoryAppCommon {

struct StoreInAppProductInfo {
    std::string productId;
    std::string footerLabel;
    std::string imgSrc;
};

/// The products of one app store.
struct StoreDataInfo {
    std::string appStoreId;
    std::string platformId;
    std::vector<StoreInAppProductInfo> inAppProducts;
};

struct InAppProductsMetaInfo {
    std::string id;
    std::vector<StoreDataInfo> platformList;
};

/// The product catalogue. Its records last for the process.
class InAppPurchaseHelper {
public:
    static InAppPurchaseHelper& getInstance();
    InAppPurchaseHelper() { Initialize(); }

    /// The products for this device's operating system, or null.
    const StoreDataInfo* getInAppProductDetails() const;

private:
    void Initialize();

    InAppProductsMetaInfo catalogue_;
};

}  // namespace QmApp::StoryAppCommon
