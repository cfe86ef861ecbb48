#include "foundation/platform/PlatformInteropBase.h"

#include <random>

#include "engine/app/View.h"
#include "engine/net/HttpClient.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/services/AppManager.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/storage/DataStore.h"

namespace QmApp::Common {
namespace {

constexpr char kAccessTokenKey[] = "facebookAccessToken";

void logSocialEvent(const char* name) { Instrumentation::getInstance().logEventWithName(EventType::Facebook, name); }

}  // namespace

bool PlatformInteropBase::httpPost(const std::string& url, const std::string& body, HttpCallback callback) {
    engine::HttpClient::get().send({.method = engine::HttpMethod::Post,
                                    .url = url,
                                    .headers = {"Content-Type: application/json"},
                                    .body = body,
                                    .tag = "PostData"},
                                   std::move(callback));
    return true;
}

ResolutionResource PlatformInteropBase::getResourceInfo() {
    const float height = engine::View::get().frameSize().height;
    if (height > kMediumResource.size.height) return kLargeResource;
    return height > kSmallResource.size.height ? kMediumResource : kSmallResource;
}

bool PlatformInteropBase::onFacebookConnectSuccess(const std::string& token) {
    logSocialEvent("facebookConnectSuccess");
    Services::AppManager::userSettings().setKey(kAccessTokenKey, token);
    return true;
}

bool PlatformInteropBase::onFacebookConnectError(const std::string&) {
    logSocialEvent("facebookConnectError");
    Services::AppManager::userSettings().setKey(kAccessTokenKey, "");
    return true;
}

bool PlatformInteropBase::onFacebookShareSuccess(const std::string&) {
    logSocialEvent("facebookShareSuccess");
    GlobalEventHub::getInstance().executeEvent(FacebookShareResult, kEventSucceeded);
    return true;
}

bool PlatformInteropBase::onFacebookShareError(const std::string&) {
    GlobalEventHub::getInstance().executeEvent(FacebookShareResult, kEventFailed);
    logSocialEvent("facebookShareError");
    return true;
}

std::string PlatformInteropBase::createGuid() {
    // Not from the game's generator: two installations must differ even when their seeds are equal.
    std::random_device entropy;
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariants = "89ab";
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = kDigits[entropy() % kDigits.size()];
        if (digit == 'v') digit = kVariants[entropy() % kVariants.size()];
    }
    return guid;
}

}  // namespace QmApp::Common
