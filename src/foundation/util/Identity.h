#pragma once

#include <string>

/// Who is playing, and what this app is.
namespace QmApp::Common::Utilities {

/// A new GUID from the platform.
std::string guid();
/// The stored guest id; a new one is made and stored when there is none or `renew` is true.
std::string getGuestId(bool renew = false);
/// The stored id of this installation, made on first use.
std::string getUserId();
/// "Guest" and up to five digits, derived from the guest id once and then stored.
std::string getGuestName();

std::string getAppVerison();
bool isAppSharingSupported();
bool isRatingSupported();
bool appIsTW5();
void showRateusDialog();

/// The address of a user's public profile picture; empty when no picture address is configured, or when the id
/// could not stand in its path.
std::string getFacebookImageUri(const std::string& userId, int width, int height);

}  // namespace QmApp::Common::Utilities
