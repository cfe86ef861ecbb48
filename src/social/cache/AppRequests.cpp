#include "social/cache/AppRequests.h"

#include "engine/core/Forever.h"
#include "engine/input/Events.h"
#include "foundation/util/Text.h"
#include "social/cache/Notifications.h"
#include "social/data/FileUtils.h"
#include "social/data/JsonUtils.h"

namespace QmApp::Social {
namespace {

constexpr char kFileName[] = "apprequests.plist";
constexpr char kRequests[] = "__requests__";
constexpr char kData[] = "data";

std::string requestPath(const std::string& id) { return std::string(kRequests) + "/" + id; }

/// A request's data arrives as JSON inside a string.
void unpackData(GraphRequest& request) {
    const std::string text = request.getString(kData);
    if (text.empty()) return;
    engine::ValueMap data;
    if (JsonUtils::parse(text, data)) {
        request.set(kData, std::move(data));
    } else {
        request.clear(kData);
    }
}

}  // namespace

AppRequests& AppRequests::getInstance() {
    static engine::Forever<engine::Ref<AppRequests>> instance(engine::make<AppRequests>());
    return **instance;
}

AppRequests::AppRequests() : document_(FileUtils::getDocumentPath(kFileName)) {}

void AppRequests::fetchAppRequests(Request::AppRequestsCallback callback) {
    const auto completion = [this, callback = std::move(callback)](int error, const GraphRequests& requests) {
        if (error == kNoError) didFetchAppRequests(requests);
        if (callback) callback(error, requests);
        engine::Events::get().raise(FacebookRequestsDidFetchNotification);
    };
    Request::requestForAppRequests(engine::whileAlive(this, completion))->execute();
}

GraphRequests AppRequests::getRequests() const {
    GraphRequests requests;
    for (const auto& [id, request] : document_.get(kRequests).asMap()) {
        requests.emplace_back(GraphRequest::create(request));
    }
    return requests;
}

GraphRequests AppRequests::getRequests(int type) const {
    const std::string typePath = std::string(kData) + "/" + AppRequestsDataTypeKey;
    GraphRequests requests = getRequests();
    std::erase_if(requests, [&](const auto& request) {
        return !request->hasProperty(typePath) || request->getInt(typePath) != type;
    });
    return requests;
}

GraphRequest* AppRequests::getRequest(const std::string& id) const {
    if (!isUsableId(id) || !document_.hasProperty(requestPath(id))) return nullptr;
    return GraphRequest::create(document_.get(requestPath(id)));
}

void AppRequests::clearRequest(const std::string& id) {
    if (!isUsableId(id)) return;
    document_.clear(requestPath(id));
    document_.save();
}

void AppRequests::purgeData() {
    document_.clear(kRequests);
    document_.save();
}

void AppRequests::didFetchAppRequests(const GraphRequests& requests) {
    std::vector<std::string> stored;
    for (const auto& request : requests) {
        if (!isUsableId(request->getId())) continue;
        unpackData(*request);
        document_.set(requestPath(request->getId()), request->getValue());
        stored.push_back(request->getId());
    }
    // The network's copy goes only once ours is safe.
    if (stored.empty() || !document_.save()) return;
    for (const auto& id : stored) Request::requestForDelete(Common::Utilities::urlencode(id), {})->execute();
}

}  // namespace QmApp::Social
