#pragma once

#include <string>

// The engine events that the social caches raise.
namespace QmApp::Social {

/// After every change of the session's state.
inline constexpr char FacebookLoginStatusChangedNotification[] = "FacebookLoginStatusChangedNotification";
/// After `Facebook::fetchUserDetails` has succeeded.
inline constexpr char FacebookUserDetailDidFetchNotification[] = "FacebookUserDetailDidFetchNotification";
/// These three follow their fetch whatever its outcome.
inline constexpr char FacebookFriendsDidFetchNotification[] = "FacebookFriendsDidFetchNotification";
inline constexpr char FacebookScoresDidFetchNotification[] = "FacebookScoresDidFetchNotification";
inline constexpr char FacebookRequestsDidFetchNotification[] = "FacebookRequestsDidFetchNotification";
/// After a picture has been stored. Its data is a `PhotoLoaderEvent`.
inline constexpr char PhotoLoaderLoadedNotification[] = "PhotoLoaderLoadedNotification";

struct PhotoLoaderEvent {
    std::string userId;
};

}  // namespace QmApp::Social
