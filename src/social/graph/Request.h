#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/platform/SocialPlatform.h"
#include "social/Errors.h"
#include "social/data/GraphObject.h"

namespace QmApp::Social {

/// One call of the Graph API. Make it, then `execute()` it: it keeps itself alive and completes exactly once, later.
class Request : public engine::Object {
public:
    enum class Method { GET = 0, POST = 1, DELETE = 2 };

    /// The result is never null, and after a refusal holds the API's error object.
    using Callback = std::function<void(int error, GraphObject* result)>;
    /// After an error these get no user, an empty list or false.
    using UserCallback = std::function<void(int error, GraphUser* user)>;
    using UsersCallback = std::function<void(int error, const GraphUsers& users)>;
    using ScoresCallback = std::function<void(int error, const GraphScores& scores)>;
    using AppRequestsCallback = std::function<void(int error, const GraphRequests& requests)>;
    using DoneCallback = std::function<void(int error, bool ok)>;

    static Request* create(std::string graphPath, engine::ValueMap params = {}, Method method = Method::GET,
                           Callback callback = {});
    static Request* requestForMe(UserCallback callback);
    static Request* requestForFriends(UsersCallback callback);
    static Request* requestForAppRequests(AppRequestsCallback callback);
    static Request* requestForMyScore(ScoresCallback callback);
    static Request* requestForScores(ScoresCallback callback);
    static Request* requestForPostScore(long score, DoneCallback callback);
    static Request* requestForDelete(std::string graphPath, DoneCallback callback);

    Request();

    const std::string& getGraphPath() const { return graphPath_; }
    void setGraphPath(std::string graphPath) { graphPath_ = std::move(graphPath); }
    const engine::ValueMap& getParams() const { return params_; }
    void setParams(engine::ValueMap params) { params_ = std::move(params); }
    Method getMethod() const { return method_; }
    void setMethod(Method method) { method_ = method; }
    const Callback& getCallback() const { return callback_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    void execute();
    /// The executor's way back.
    void complete(int error, engine::Value result);

private:
    std::string graphPath_;
    engine::ValueMap params_;
    Method method_ = Method::GET;
    Callback callback_;
    std::unique_ptr<RequestImpl> executor_;
};

}  // namespace QmApp::Social
