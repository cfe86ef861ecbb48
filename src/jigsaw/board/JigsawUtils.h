#pragma once

/// Remembers, in the player's settings, which one-time rewards have been claimed.
namespace QmApp::JigsawCommon::JigsawUtils {

void markRateUsRewardPointsAsClaimed();
inline void addRateUsRewardPoints() { markRateUsRewardPointsAsClaimed(); }
bool hasRateUsRewardPointsClaimed();

void markFacebookShareRewardPointsAsClaimed();
inline void addFacebookShareRewardPoints() { markFacebookShareRewardPointsAsClaimed(); }
bool hasFacebookShareRewardPointsClaimed();

}  // namespace QmApp::JigsawCommon::JigsawUtils
