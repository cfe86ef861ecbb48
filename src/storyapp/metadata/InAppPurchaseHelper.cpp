/*
 * Loads the in-app product catalogue when the singleton is constructed and picks from it the entry
 * for the device's operating system. The parsers nest as the JSON does: the catalogue holds
 * stores, and a store holds its products. After construction the catalogue is only read.
 */
#include "storyapp/metadata/InAppPurchaseHelper.h"

#include "engine/core/Forever.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "storyapp/metadata/MetadataFile.h"

namespace QmApp::StoryAppCommon {
namespace {

using Services::CSJsonDictionary;

StoreInAppProductInfo parseProduct(const CSJsonDictionary& json) {
    return {
        .productId = json.getItemStringValue("productId"),
        .footerLabel = json.getItemStringValue("footerLabel"),
        .imgSrc = json.getItemStringValue("imgSrc"),
    };
}

StoreDataInfo parseStore(const CSJsonDictionary& json) {
    return {
        .appStoreId = json.getItemStringValue("appStoreId"),
        .platformId = json.getItemStringValue("platformId"),
        .inAppProducts = parseEach(json, "inAppProducts", parseProduct),
    };
}

InAppProductsMetaInfo parseCatalogue(const CSJsonDictionary& json) {
    return {json.getItemStringValue("id"), parseEach(json, "platformList", parseStore)};
}

}  // namespace

InAppPurchaseHelper& InAppPurchaseHelper::getInstance() {
    static engine::Forever<InAppPurchaseHelper> instance;
    return *instance;
}

void InAppPurchaseHelper::Initialize() {
    catalogue_ = loadMetadata("storeConfig/InAppProductsMetaInfo.json", parseCatalogue);
}

// Compares the operating system's name with `appStoreId` exactly, case included, and the first
// match wins. A catalogue that failed to load has no stores, so the answer is then null.
const StoreDataInfo* InAppPurchaseHelper::getInAppProductDetails() const {
    return findBy(catalogue_.platformList, &StoreDataInfo::appStoreId, Services::AppManager::device().getOsName());
}

}  // namespace QmApp::StoryAppCommon
