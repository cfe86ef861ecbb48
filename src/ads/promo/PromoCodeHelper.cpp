/*
 * Talks to the promo code service: it redeems codes and registers users. Each request packs its
 * arguments into an address, sends it through `HttpClient` and reads the answer as JSON. The
 * callbacks are copied into the response handler, so they remain usable after the calling method
 * has returned. A parser returns nothing when it cannot read the answer, and the handler turns
 * that into a failure for the caller.
 */
#include "ads/promo/PromoCodeHelper.h"

#include "engine/core/Forever.h"
#include "engine/net/HttpClient.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/CSJsonDictionary.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"

namespace QmApp::Common {
namespace {

using engine::HttpResponse;
using Services::AppManager;
using Utilities::urlencode;

// Drops one trailing slash, so a configured address ending in "/promo/" or "/promo" gives the same
// result. An empty address stays empty.
std::string serviceAddress() {
    std::string address = AppManager::config().getPromoUrl();
    if (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

PromoCodeHelper& PromoCodeHelper::getInstance() {
    static engine::Forever<PromoCodeHelper> instance;
    return *instance;
}

// The app name is read once, at the first `getInstance`, so `AppManager` must be able to supply
// the device by then.
PromoCodeHelper::PromoCodeHelper()
    : promoCodeConfigPath_(Utilities::format(jsonUriFormat, AppManager::device().getAppName())) {}

void PromoCodeHelper::applyPromoCode(const std::string& code, ValidCallback onValid, MessageCallback onInvalid) const {
    const auto onResponse = [onValid, onInvalid](const HttpResponse& response) {
        // A failed request and an unreadable body both become an empty answer, and both are
        // reported as a network error.
        const auto answer = response.ok() ? deserializeConsumerResponse(response.body) : std::nullopt;
        if (!answer) {
            // The texts given to `onInvalid` are message keys, which `PromoCode` localizes.
            onInvalid("consumer_request_network_error");
        } else if (!answer->isValid || !answer->isActive || answer->promoCodeId.empty() ||
                   !onValid(answer->reward, answer->promoCodeId)) {
            onInvalid("consumer_request_invalid_promocode");
        }
    };
    engine::HttpClient::get().send({.url = getConsumerEndPointUri(code)}, onResponse);
}

void PromoCodeHelper::registerUser(const std::string& user, const std::string& email, MessageCallback onSuccess,
                                   MessageCallback onError) const {
    const auto onResponse = [onSuccess, onError](const HttpResponse& response) {
        // A failed request passes on a message key, while the other two outcomes pass on ready
        // sentences.
        if (!response.ok()) {
            onError("subscriber_request_network_error");
        } else if (const auto answer = deserializeSubscriberResponse(response.body); answer && answer->isSuccessful) {
            onSuccess("Request sucessfully submitted!!");
        } else {
            onError("Registration failed!!");
        }
    };
    const std::string url = getSubscriberEndPointUri(user, email, AppManager::device().getAppName());
    engine::HttpClient::get().send({.url = url}, onResponse);
}

// The code is typed by the user, so it is encoded: "a&b" becomes "a%26b" and cannot be taken for a
// further parameter.
std::string PromoCodeHelper::getConsumerEndPointUri(const std::string& code) {
    return serviceAddress() + Utilities::format(consumerUriFormat, urlencode(code));
}

std::string PromoCodeHelper::getSubscriberEndPointUri(const std::string& user, const std::string& email,
                                                      const std::string& appId) {
    return serviceAddress() +
           Utilities::format(subscriberUriFormat, urlencode(user), urlencode(email), urlencode(appId));
}

std::optional<PromoCodeConsumerResponse> PromoCodeHelper::deserializeConsumerResponse(const std::string& text) {
    Services::CSJsonDictionary json;
    // "isValid" must be present as a boolean. An object without it leads to the network error,
    // while one with `isValid` false leads to the message for an invalid code.
    if (!json.initWithDescription(text) || !json.isObject() || !json.hasBool("isValid")) return std::nullopt;
    return PromoCodeConsumerResponse{.isValid = json.getItemBoolvalue("isValid"),
                                     .isActive = json.getItemBoolvalue("isActive"),
                                     .promoCodeId = json.getItemStringValue("promoCodeId"),
                                     .reward = json.getItemStringValue("reward"),
                                     .message = json.getItemStringValue("message")};
}

std::optional<PromoCodeSubscriberResponse> PromoCodeHelper::deserializeSubscriberResponse(const std::string& text) {
    Services::CSJsonDictionary json;
    // Text that does not parse gives nothing, which `registerUser` treats just like an answer
    // whose `isSuccessful` is false.
    if (!json.initWithDescription(text)) return std::nullopt;
    return PromoCodeSubscriberResponse{.isSuccessful = json.getItemBoolvalue("isSuccessful"),
                                       .message = json.getItemStringValue("message")};
}

}  // namespace QmApp::Common
