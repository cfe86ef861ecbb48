#pragma once

#include <string>

namespace QmApp::Cloud {

/// A user of the backend, and the social login that it is linked to.
struct ParseAuthWrapperSchema {
    struct FacebookAuthData {
        std::string id;
        std::string accessToken;
        std::string expirationDate;
    };

    std::string objectId;
    std::string username;
    std::string email;
    FacebookAuthData facebook;
    std::string gameScoreObjectId;
    std::string gameScore;
};

/// The body of the request that links a login.
std::string serializeAuthData(const ParseAuthWrapperSchema& user);
/// The user in the answer to that request.
ParseAuthWrapperSchema deserializeAuthData(const std::string& body);

}  // namespace QmApp::Cloud
