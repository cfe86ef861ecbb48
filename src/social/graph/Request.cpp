/*
 * Builds requests to the social network's graph and sees them through to their callbacks. The
 * factories choose path, fields and method, and wrap the caller's typed callback into the general
 * one. Nothing is sent until execute, which lists the request as running and hands it to the
 * platform's executor. The answer comes back through complete, which unlists the request and calls
 * the wrapper.
 */
#include "social/graph/Request.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/services/AppManager.h"
#include "social/data/StringUtils.h"
#include "social/session/Session.h"

using engine::logDebug;

namespace QmApp::Social {
namespace {

constexpr char kFriendFields[] = "id,name,installed,first_name,last_name";
constexpr char kAppRequestFields[] = "action_type,application,from,to,message,data,object.id,object.title,object.type";

// The running requests. These references keep a request alive while its answer is awaited, and
// complete accepts answers only for requests listed here.
engine::Forever<std::vector<engine::Ref<Request>>> _requests;

/// A list answer without its "data" array is no list, not an empty one, so it fails as rubbish would.
template <class Item>
Request::Callback withList(std::function<void(int, const std::vector<engine::Ref<Item>>&)> callback) {
    // An empty callback stays empty instead of being wrapped, so that complete sees there is
    // nothing to call.
    if (!callback) return {};
    return [callback = std::move(callback)](int error, GraphObject* result) {
        // An earlier error is kept as it is. {"data": []} succeeds with an empty list, while {}
        // turns into kFailed.
        if (error == kNoError && result->get("data").type() != engine::Value::Type::Vector) error = kFailed;
        callback(error, error == kNoError ? result->getPropertyAsList<Item>("data") : std::vector<engine::Ref<Item>>{});
    };
}

Request::Callback withSuccess(Request::DoneCallback callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](int error, GraphObject*) { callback(error, error == kNoError); };
}

Request::Callback withUser(Request::UserCallback callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](int error, GraphObject* result) {
        logDebug("Request::requestForMe callback wrapper [%s]", "start");
        // On an error the user is null, so callers must look at the error first.
        callback(error, error == kNoError ? GraphUser::create(result->getValue()) : nullptr);
        logDebug("Request::requestForMe callback wrapper [%s]", "end");
    };
}

}  // namespace

// Only fills in the request; it is neither listed nor sent before execute.
Request* Request::create(std::string graphPath, engine::ValueMap params, Method method, Callback callback) {
    auto* request = engine::make<Request>();
    request->setGraphPath(std::move(graphPath));
    request->setParams(std::move(params));
    request->setMethod(method);
    request->setCallback(std::move(callback));
    return request;
}

Request* Request::requestForMe(UserCallback callback) {
    logDebug("Request::requestForMe [%s]", "start");
    Request* request = create("me", {}, Method::GET, withUser(std::move(callback)));
    logDebug("Request::requestForMe [%s]", "end");
    return request;
}

Request* Request::requestForFriends(UsersCallback callback) {
    return create("me/friends", {{"fields", kFriendFields}}, Method::GET, withList(std::move(callback)));
}

Request* Request::requestForAppRequests(AppRequestsCallback callback) {
    return create("me/apprequests", {{"fields", kAppRequestFields}}, Method::GET, withList(std::move(callback)));
}

Request* Request::requestForMyScore(ScoresCallback callback) {
    return create("me/score", {}, Method::GET, withList(std::move(callback)));
}

Request* Request::requestForScores(ScoresCallback callback) {
    // The app id is read now, not at execute, so a session that changes in between does not alter
    // the path. Without an active session the path is "/scores".
    const Session* session = Session::getActiveSession();
    return create((session ? session->getAppId() : "") + "/scores", {}, Method::GET, withList(std::move(callback)));
}

Request* Request::requestForPostScore(long score, DoneCallback callback) {
    // The score travels as text: 1500 is sent as "1500".
    return create("me/scores", {{"score", StringUtils::toString(score)}}, Method::POST,
                  withSuccess(std::move(callback)));
}

Request* Request::requestForDelete(std::string graphPath, DoneCallback callback) {
    return create(std::move(graphPath), {}, Method::DELETE, withSuccess(std::move(callback)));
}

Request::Request() : executor_(Services::AppManager::platform().createFacebookRequestObject()) {}

void Request::execute() {
    logDebug("Request::execute [%s]", "start");
    // Listed before the executor runs, since an answer that came during that call would otherwise
    // find no entry and be dropped.
    _requests->emplace_back(this);
    if (executor_) {
        executor_->execute(*this);
    } else {
        // With no executor the request fails through the same complete, but posted, so that
        // callers never get their callback from within this branch of execute.
        engine::Director::get().post(engine::whileAlive(this, [this] { complete(kFailed, {}); }));
    }
    logDebug("Request::execute [%s]", "end");
}

void Request::complete(int error, engine::Value result) {
    const auto running = std::ranges::find(*_requests, this, &engine::Ref<Request>::get);
    // A second answer to a request that was executed once ends here, so its callback runs once.
    if (running == _requests->end()) return;
    // Erasing may drop the last reference, and the members are still needed below.
    const engine::Ref<Request> held(this);
    _requests->erase(running);

    logDebug("Request::execute callback [%s]", "start");
    // The copy keeps the function intact while it runs, even if it sets another callback on this
    // request. On failure it still gets an object, made from whatever value came with the error.
    if (const Callback callback = callback_) callback(error, GraphObject::create(std::move(result)));
    logDebug("Request::execute callback [%s]", "end");
}

}  // namespace QmApp::Social
