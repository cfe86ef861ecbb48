#pragma once

#include <functional>
#include <optional>
#include <string>

namespace QmApp::Common {

/// The service's verdict on a code.
struct PromoCodeConsumerResponse {
    bool isValid = false;
    bool isActive = false;
    std::string promoCodeId;
    std::string reward;
    std::string message;
};

/// The service's answer to a subscription.
struct PromoCodeSubscriberResponse {
    bool isSuccessful = false;
    std::string message;
};

/// The client of the promo-code web service. Each request ends in exactly one of its two callbacks, on a later frame.
class PromoCodeHelper {
public:
    /// Credits the code's pack; false, with nothing credited, when the pack is none that a code gives.
    using ValidCallback = std::function<bool(const std::string& reward, const std::string& promoCodeId)>;
    using MessageCallback = std::function<void(const std::string& message)>;

    /// These two follow the service's address.
    static constexpr char consumerUriFormat[] = "/PromocodeV1.svc/user/promocode/apply/?promoCode={0}";
    static constexpr char subscriberUriFormat[] =
        "/PromocodeV1.svc/user/subscription/register/?user={0}&email={1}&appId={2}";
    static constexpr char jsonUriFormat[] = "json/promoCode/promoCodesConfig_{0}.json";

    static PromoCodeHelper& getInstance();
    PromoCodeHelper();

    /// `onInvalid` is given the key of the text that tells the player why. A code whose pack `onValid` refuses is an
    /// invalid one.
    void applyPromoCode(const std::string& code, ValidCallback onValid, MessageCallback onInvalid) const;
    void registerUser(const std::string& user, const std::string& email, MessageCallback onSuccess,
                      MessageCallback onError) const;

    static std::string getConsumerEndPointUri(const std::string& code);
    static std::string getSubscriberEndPointUri(const std::string& user, const std::string& email,
                                                const std::string& appId);
    /// Nothing for a text that is not the service's answer: a JSON object that tells whether the code is valid.
    static std::optional<PromoCodeConsumerResponse> deserializeConsumerResponse(const std::string& text);
    static std::optional<PromoCodeSubscriberResponse> deserializeSubscriberResponse(const std::string& text);

    const std::string& promoCodeConfigPath() const { return promoCodeConfigPath_; }

private:
    std::string promoCodeConfigPath_;
};

}  // namespace QmApp::Common
