/*
 * Writes the JSON that links a social login to a backend user, and reads the user from the answer.
 * The two functions are not inverses: the login is written but not read back, while objectId,
 * username and email are read but not written.
 */
#include "cloud/ParseAuth.h"

#include "foundation/json/CSJsonDictionary.h"
#include "foundation/json/JsonWriter.h"

namespace QmApp::Cloud {

std::string serializeAuthData(const ParseAuthWrapperSchema& user) {
    return Services::JsonWriter::writeCompact([&](Services::JsonWriter& json) {
        json.addObject("authData", [&] {
            json.addObject("facebook", [&] {
                json.addString("id", user.facebook.id);
                json.addString("access_token", user.facebook.accessToken);
                json.addString("expiration_date", user.facebook.expirationDate);
            });
        });
        json.addString("gameScoreObjectId", user.gameScoreObjectId);
        json.addString("gameScore", user.gameScore);
    });
}

ParseAuthWrapperSchema deserializeAuthData(const std::string& body) {
    Services::CSJsonDictionary json;
    json.initWithDescription(body);
    // Designated initializers must keep the order of the struct's declaration. The facebook member
    // is left out, so its three texts are empty in the result.
    return {
        .objectId = json.getItemStringValue("objectId"),
        .username = json.getItemStringValue("username"),
        .email = json.getItemStringValue("email"),
        .gameScoreObjectId = json.getItemStringValue("gameScoreObjectId"),
        .gameScore = json.getItemStringValue("gameScore"),
    };
}

}  // namespace QmApp::Cloud
