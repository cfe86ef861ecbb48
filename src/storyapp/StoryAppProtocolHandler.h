#pragma once

#include <string>

/// Turns "appprotocol://buyconsumableproduct?productId=..." into a purchase.
namespace QmApp::Common::StoryAppProtocolHandler {

void registerWithProtocolFactory();
/// False for any other URI.
bool execute(const std::string& uri);

}  // namespace QmApp::Common::StoryAppProtocolHandler

namespace QmApp::Common::StoryAppUtils {

/// The outcome comes as the global event `ConsumablePurchaseResult`.
void buyInAppConsumableProduct(const std::string& productId);
/// The framework grants nothing itself; each game listens for the outcome.
inline void onConsumableProductPurchaseComplete(const std::string& /*context*/, const std::string& /*productId*/) {}

}  // namespace QmApp::Common::StoryAppUtils
