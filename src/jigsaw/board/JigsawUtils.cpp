/*
 * Stores each one-time claim as the text "true" under its own key in the user settings, so a
 * repeated claim changes nothing.
 */
#include "jigsaw/board/JigsawUtils.h"

#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"

namespace QmApp::JigsawCommon::JigsawUtils {

namespace {

// Earlier claims are found by these exact keys.
constexpr char kRateUsKey[] = "tessivo_rate_us_reward_points_claimed";
constexpr char kShareKey[] = "tessivo_facebook_share_reward_points_claimed";

void claim(const char* key) { Services::AppManager::userSettings().setKey(key, "true"); }
// Any other stored value counts as unclaimed.
bool isClaimed(const char* key) { return Services::AppManager::userSettings().getKey(key) == "true"; }

}  // namespace

void markRateUsRewardPointsAsClaimed() { claim(kRateUsKey); }
bool hasRateUsRewardPointsClaimed() { return isClaimed(kRateUsKey); }
void markFacebookShareRewardPointsAsClaimed() { claim(kShareKey); }
bool hasFacebookShareRewardPointsClaimed() { return isClaimed(kShareKey); }

}  // namespace QmApp::JigsawCommon::JigsawUtils
