#pragma once

#include <string>

/// The host's general-purpose methods. A call that the host cannot answer does nothing, or gives "".
namespace QmApp::Common::JAVABridge {

/// Records a screen view.
void logScreen(const std::string& name);
/// The screen-size bucket: "small", "normal", "large" or "xlarge".
std::string getSizeName();
void openUrl(const std::string& url);
std::string guid();
/// Where the host itself serves what a setting names, as the sandbox does its social network.
std::string getServiceAddress(const std::string& setting);

/// The class name of this app's activity; empty for an app that is not known.
std::string getActivityName();
/// Shows the store's rating dialog.
void rateMe();
/// The link through which the app was installed, if any.
std::string getCampaignUri();

}  // namespace QmApp::Common::JAVABridge

namespace QmApp::Common {

/// The way to the store's purchase service.
class InAppPurchaseHelper {
public:
    /// The host answers with the global event `ConsumablePurchaseResult`.
    static void buyInAppConsumableProduct(const std::string& productId);
};

}  // namespace QmApp::Common
