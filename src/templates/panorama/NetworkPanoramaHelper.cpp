/*
 * Turns a configuration id into a local path and a remote address, requests the description from
 * both, and converts between its JSON and `PanoramaInfo`. The constructor does the whole request,
 * so a helper may hold a record as soon as it exists, and the download may replace that record
 * later. Local and downloaded text pass the same check, and the key tables drive checking, reading
 * and writing alike.
 */
#include "templates/panorama/NetworkPanoramaHelper.h"

#include <algorithm>

#include "engine/net/HttpClient.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/data/DataController.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/platform/DeviceInfoBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "templates/activities/Keys.h"

namespace QmApp::Common {
namespace {

using Services::AppManager;

// {0} is the cleaned id and {1} the name of the operating system, so each system has its own
// description.
constexpr char kLocalPath[] = "json/promotionalPano/{0}_{1}.json";
constexpr char kRemotePath[] = "/app/v1/Resources/json/promotionalPano/{0}_{1}.json";

// In the order in which they are written.
constexpr std::pair<const char*, std::string PanoramaInfo::*> kPageKeys[] = {
    {"version", &PanoramaInfo::version},
    {"pageTitle", &PanoramaInfo::pageTitle},
    {"storeButtonUri", &PanoramaInfo::storeButtonUri},
};
constexpr char kClustersKey[] = "clusterList";
// A new text field needs an entry here and a member in `ClusterInfo`; the check, the parser and
// the writer then take it up.
constexpr std::pair<const char*, std::string ClusterInfo::*> kClusterKeys[] = {
    {"id", &ClusterInfo::id},
    {"title", &ClusterInfo::title},
    {"ageGroup", &ClusterInfo::ageGroup},
    {"description", &ClusterInfo::description},
    {"imgUri", &ClusterInfo::imgUri},
    {"targetUri", &ClusterInfo::targetUri},
    {"clusterType", &ClusterInfo::clusterType},
};

/// Whether each of the keys that the object holds is a text.
template <class Keys>
bool holdsTexts(const Services::CSJsonDictionary& object, const Keys& keys) {
    // A missing key passes, but a number under "title" fails the whole object.
    return object.isObject() && std::ranges::all_of(keys, [&](const auto& key) {
               return !object.hasMember(key.first) || object.hasString(key.first);
           });
}

/// A page is an object with a list of items, each an object; the texts of both may be left out, but are texts.
bool isPanorama(const Services::CSJsonDictionary& json) {
    // The list must be there but may be empty. A single malformed item rejects the whole page, not
    // just that item.
    if (!holdsTexts(json, kPageKeys) || !json.hasArray(kClustersKey)) return false;
    return std::ranges::all_of(json.getSubItems(kClustersKey), [](const Services::CSJsonDictionary& cluster) {
        return holdsTexts(cluster, kClusterKeys);
    });
}

/// Percent-encoding would not do: a server may decode "%2F" before it resolves the path.
std::string asFileNamePart(std::string id) {
    // "_" counts as unsafe too, but is replaced by itself. "a/b%2Fc" becomes "a_b_2Fc", and "../x"
    // becomes ".._x", which has no separator left to leave the folder. Different ids may share a
    // file: "a b" and "a/b" both give "a_b".
    const auto isUnsafe = [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.');
    };
    std::ranges::replace_if(id, isUnsafe, '_');
    return id;
}

}  // namespace

NetworkPanoramaHelper::NetworkPanoramaHelper(const std::string& configId) {
    const std::string id = asFileNamePart(configId);
    const std::string osName = AppManager::device().getOsName();
    localPath_ = Utilities::format(kLocalPath, id, osName);
    if (const std::string host = AppManager::config().getPanoramaHost(); !host.empty()) {
        // A host that brings its own scheme is used as it stands. The path starts with a slash, so
        // none is added between them.
        const std::string scheme = Utilities::contains(host, "://") ? "" : "https://";
        remoteAddress_ = scheme + host + Utilities::format(kRemotePath, id, osName);
    }
    // Comes last, because the request reads both members set above.
    Initialize();
}

void NetworkPanoramaHelper::Initialize() {
    *record_ = Services::DataController::getInstance().RequestHttp(
        {.uri = localPath_, .requestUri = remoteAddress_}, parseJson,
        [weak = std::weak_ptr{record_}](const engine::HttpResponse& response) {
            // The callback captures the weak pointer and not the helper, so it may run after the
            // helper has gone.
            const auto record = weak.lock();
            if (!record) return;
            // A body that does not parse leaves the present record in place. Only the pointer is
            // exchanged: whoever already holds the old record keeps it unchanged.
            if (Record fresh = deserializePanoData(response.body)) *record = std::move(fresh);
        });
}

std::shared_ptr<PanoramaInfo> NetworkPanoramaHelper::parseJson(const Services::CSJsonDictionary& json) {
    // Everything is checked before anything is read, so a caller never gets a half-filled page.
    if (!isPanorama(json)) return nullptr;
    const Schema::Keys keys{json};
    PanoramaInfo page;
    for (const auto& [key, field] : kPageKeys) keys(key, page.*field);
    for (const Schema::Keys& clusterKeys : keys.each(kClustersKey)) {
        // The reference is used only until the next `emplace_back`, which may move the items.
        ClusterInfo& cluster = page.clusterList.emplace_back();
        for (const auto& [key, field] : kClusterKeys) clusterKeys(key, cluster.*field);
    }
    return std::make_shared<PanoramaInfo>(std::move(page));
}

NetworkPanoramaHelper::Record NetworkPanoramaHelper::deserializePanoData(const std::string& text) {
    Services::CSJsonDictionary json;
    return json.initWithDescription(text) ? parseJson(json) : nullptr;
}

// Goes through the same tables as `parseJson`, so the written text uses the keys that are read
// back.
std::string NetworkPanoramaHelper::serializePanoData(const PanoramaInfo& record) {
    return Services::JsonWriter::writeCompact([&](Services::JsonWriter& json) {
        for (const auto& [key, field] : kPageKeys) json.addString(key, record.*field);
        json.addObjects(kClustersKey, record.clusterList, [&](const ClusterInfo& cluster) {
            for (const auto& [key, field] : kClusterKeys) json.addString(key, cluster.*field);
        });
    });
}

}  // namespace QmApp::Common
