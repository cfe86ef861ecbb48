/*
 * Passes calls on to Java methods, each found by class, method name and JNI signature. The class
 * is a fixed one except for `rateMe` and `getCampaignUri`, which ask `getActivityName` for it on
 * every call.
 */
#include "foundation/android/JAVABridge.h"

#include "engine/jni/Jni.h"
#include "foundation/services/AppManager.h"

namespace QmApp::Common {
namespace {

namespace jni = engine::jni;

constexpr std::string_view kCommon = "com/quillmoor/common/Common";
constexpr std::string_view kUtilities = "com/quillmoor/android/common/Utilities";
// A JNI signature has to match the Java method exactly, or the lookup fails: here one String goes
// in and nothing comes back.
constexpr char kTakesString[] = "(Ljava/lang/String;)V";
constexpr char kGivesString[] = "()Ljava/lang/String;";

}  // namespace

void JAVABridge::logScreen(const std::string& name) { jni::callVoid({kUtilities, "logScreen", kTakesString}, {name}); }

std::string JAVABridge::getSizeName() { return jni::callString({kCommon, "getSizeName", kGivesString}); }

void JAVABridge::openUrl(const std::string& url) { jni::callVoid({kCommon, "openUrl", kTakesString}, {url}); }

std::string JAVABridge::guid() { return jni::callString({kUtilities, "guid", kGivesString}); }

// `ConfigurationBase::getAddress` ends here, by way of `Configuration::getPlatformAddress`, with
// keys such as "graphUrl" for which neither the environment nor the XLF has a value.
std::string JAVABridge::getServiceAddress(const std::string& setting) {
    return jni::callString({kCommon, "getServiceAddress", "(Ljava/lang/String;)Ljava/lang/String;"}, {setting});
}

std::string JAVABridge::getActivityName() {
    return Services::AppManager::get().appName() == "Tessivo" ? "com.quillmoor.tessivoapp.Tessivo" : "";
}

void JAVABridge::rateMe() { jni::callVoid({getActivityName(), "rateMe", "()V"}); }

std::string JAVABridge::getCampaignUri() {
    return jni::callString({getActivityName(), "getCampaignUri", kGivesString});
}

void InAppPurchaseHelper::buyInAppConsumableProduct(const std::string& productId) {
    jni::callVoid({kCommon, "buyInAppConsumableProduct", kTakesString}, {productId});
}

}  // namespace QmApp::Common
