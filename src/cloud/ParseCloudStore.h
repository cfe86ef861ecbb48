#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QmApp::Cloud {

enum class ParseCloudUpdateStatus {
    UpdateFailed = 0,
    ServerDataWins = 1,
    PushSucceeded = 2,
    PushUserIdEmpty = 3,
    PullFailed = 4,
    PullDataAvailable = 5,
    PullNoDataOnServer = 6,
    /// A leaderboard or a removal failed.
    RequestFailed = 7,
    LeadersFetched = 8,
    RemoveUserIdEmpty = 9,
    RemoveObjectNotFound = 10,
    RemoveSucceeded = 11,
};

/// The client of the score backend, which keeps one JSON record for each player and data key.
///
/// Every callback is called exactly once, and on a later frame unless the user id is refused. Without a backend
/// address every request fails as it would without a network.
class ParseCloudStore {
public:
    using Names = std::vector<std::string>;
    using Status = ParseCloudUpdateStatus;
    using StatusCallback = std::function<void(Status)>;
    using DataCallback = std::function<void(Status, const std::string& data)>;
    using PushCallback = std::function<void(Status, const std::string& data, const std::string& updatedAt)>;
    /// Sets `serverWins` to keep the server's copy. `server` is empty when there is none.
    using Resolver = std::function<void(const std::string& client, const std::string& server, bool& serverWins)>;

    static ParseCloudStore& getInstance();

    void pullDataFromCloudAsync(const std::string& dataKey, const std::string& userId, DataCallback callback) const;
    /// Fetches the server's copy and, unless the resolver keeps that, writes `data` over it. The callback gets the
    /// server's copy when it won, or else the answer to the write. False when the user id is empty.
    bool pushDataToCloudAsync(const std::string& dataKey, const std::string& userId, const std::string& data,
                              Resolver resolver, PushCallback callback) const;
    void removeDataFromCloudAsync(const std::string& dataKey, const std::string& userId, StatusCallback callback) const;

    /// The fields `keys` of the fifty best records: of all accounts, or of those users. The answer is cached.
    bool pullLeadersDataAsync(const Names& keys, DataCallback callback) const;
    bool pullLeadersDataAsync(const Names& userIds, const Names& keys, DataCallback callback) const;
    /// The last answer to the same question, or "".
    std::string pullLeadersDataCached(const Names& keys) const;
    std::string pullLeadersDataCached(const Names& userIds, const Names& keys) const;

    /// Makes, or finds, the backend's user for a social login.
    void linkFacebookLogin(const std::string& id, const std::string& accessToken,
                           const std::string& expirationDate) const;
};

}  // namespace QmApp::Cloud
