/*
 * Supplies the player's ids and name and answers questions about the app from its configuration.
 * Ids and name share storedOrNew, which reads the user settings and makes a value only when
 * needed.
 */
#include "foundation/util/Identity.h"

#include <cstdint>

#include "foundation/config/ConfigurationBase.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Text.h"

namespace QmApp::Common::Utilities {
namespace {

using Services::AppManager;

constexpr std::uint32_t kGuestNumbers = 100000;

// Asking for a name also makes and stores a guest id if there is none. A hash of 1234567 leaves
// 34567 and so "Guest34567"; smaller remainders are not padded.
std::string newGuestName() { return format("Guest{0}", i64tos(murmurHash(getGuestId()) % kGuestNumbers)); }

std::string storedOrNew(const char* keySuffix, std::string (*make)(), bool renew = false) {
    const std::string key = AppManager::device().getAppName() + keySuffix;
    std::string value = AppManager::userSettings().getKey(key);
    // An empty stored value counts as missing. Renewing the guest id touches only its own key, so
    // a name already stored stays as it was.
    if (value.empty() || renew) {
        value = make();
        AppManager::userSettings().setKey(key, value);
    }
    return value;
}

}  // namespace

std::string guid() { return AppManager::platform().createGuid(); }

std::string getGuestId(bool renew) { return storedOrNew(".guestId", guid, renew); }

std::string getUserId() { return storedOrNew(".userGuid", guid); }

std::string getGuestName() { return storedOrNew(".guestName", newGuestName); }

std::string getAppVerison() { return AppManager::config().appVersion(); }

bool isAppSharingSupported() { return AppManager::config().hasFacebookShare(); }

bool isRatingSupported() { return AppManager::config().hasRateUs(); }

bool appIsTW5() { return AppManager::config().appName() == "tw5"; }

void showRateusDialog() { AppManager::platform().ShowDialog("RATEUS_DIALOG"); }

std::string getFacebookImageUri(const std::string& userId, int width, int height) {
    std::string base = AppManager::config().getPictureUrl();
    if (base.empty() || !isUrlSegmentId(userId)) return {};
    // The path added below begins with a slash, so one at the end of the base is dropped to avoid
    // two.
    if (base.ends_with('/')) base.pop_back();
    return base + format("/{0}/picture?width={1}&height={2}&followRedirects=true", urlencode(userId), itos(width),
                         itos(height));
}

}  // namespace QmApp::Common::Utilities
