/*
 * Turns JSON files into records, looking first for a record in the cache, then for a stored text
 * that is still current, then in the assets. Beside each text the cache keeps its origin, which
 * tells whether it came from the assets of this build or from a download. A download replaces the
 * stored text for later requests, while the current caller already has its local record. Whatever
 * the source, `ResponseDeserializer` makes the record.
 */
#include "foundation/data/DataController.h"

#include "engine/core/Forever.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Text.h"

namespace QmApp::Services {
namespace {

using Common::ProfiledScope;
using Common::SharedObject;
using Common::Utilities::format;

/// The asset build rewrites this file whenever an asset changes.
constexpr char kAssetStampFile[] = "stamp.txt";
constexpr char kDownloadedOrigin[] = "download";

// The prefix keeps the origin's key apart from the text's own key, which is the bare uri.
std::string originKeyOf(const std::string& uri) { return "DataController.origin:" + uri; }

}  // namespace

DataController& DataController::getInstance() {
    static engine::Forever<DataController> instance;
    return *instance;
}

DataController::DataController()
    : cache_(AppManager::getCache()),
      shippedOrigin_("assets:" + engine::Files::get().read(kAssetStampFile).value_or("")) {}

void DataController::registerParser(QueryType type, Parser parser) { parsers_[type] = std::move(parser); }

SharedObject DataController::Request(const Query& query) {
    const ProfiledScope profiled{format("DataController::getInstance()->Request:{0}", query.uri)};
    if (AppManager::config().isCacheEnabled()) {
        if (SharedObject record = cache_.getObject(query.uri)) return record;
        // A stored text that is not current is passed over, and the asset read below overwrites
        // it.
        if (isStoredTextCurrent(query.uri)) {
            const auto parse = [&](const std::string& text) { return ResponseDeserializer(text, query); };
            if (SharedObject record = cache_.getObject(query.uri, parse)) return record;
        }
    }
    // Parameters tell cached records apart, but are no part of the file's name.
    const std::string text = engine::Files::get().read(query.uri.substr(0, query.uri.find('?'))).value_or("");
    // Storing happens even when the cache is disabled for reading, since `parseStoredText` takes
    // its text from there.
    storeText(query.uri, text, shippedOrigin_);
    return ResponseDeserializer(text, query);
}

SharedObject DataController::ResponseDeserializer(const std::string& text, const Query& query) const {
    CSJsonDictionary json;
    if (!json.initWithDescription(text)) return nullptr;
    const ProfiledScope profiled{format("DataController::getInstance()->ProcessResponse:{0}", query.uri)};
    // The query's own parser goes before the registered one and receives only the JSON; a
    // registered parser gets the query too, for its arguments.
    if (query.parser) return query.parser(json);
    const auto parser = parsers_.find(query.type);
    return parser == parsers_.end() ? nullptr : parser->second(json, query);
}

// Serves the typed `Request` when the record in memory has another type: the text is parsed
// afresh, and the new record is not put in the cache.
SharedObject DataController::parseStoredText(const Query& query) const {
    return ResponseDeserializer(cache_.getKey(query.uri), query);
}

bool DataController::isStoredTextCurrent(const std::string& uri) const {
    const std::string origin = cache_.getKey(originKeyOf(uri));
    // If the stamp changes from "6" to "7", a text marked "assets:6" no longer matches "assets:7"
    // and is read again from the assets. A downloaded text stays current across builds.
    return origin == shippedOrigin_ || origin == kDownloadedOrigin;
}

void DataController::storeText(const std::string& uri, const std::string& text, const std::string& origin) {
    // Every write waits for the disk, so one that changes nothing is left out.
    const auto store = [this](const std::string& key, const std::string& value) {
        // An unchanged value counts as stored, so the caller still goes on to write the origin.
        return cache_.getKey(key) == value || cache_.setKey(key, value);
    };
    // The origin goes last, so that an old text is never taken for a current one.
    if (store(uri, text)) store(originKeyOf(uri), origin);
}

void DataController::download(const Query& query, DownloadCallback callback) {
    if (query.requestUri.empty()) return;
    // The lambda owns copies of the query and the callback, because the answer may arrive after
    // this method has returned.
    engine::HttpClient::get().send({.url = query.requestUri},
                                   [query, callback = std::move(callback)](const engine::HttpResponse& response) {
                                       if (!response.ok()) return;
                                       // Only a text that makes a record may take the place of the shipped file or of
                                       // an earlier download.
                                       DataController& controller = getInstance();
                                       // The record is only a test here and is dropped; what gets
                                       // stored is the text.
                                       if (controller.ResponseDeserializer(response.body, query)) {
                                           controller.storeText(query.uri, response.body, kDownloadedOrigin);
                                       }
                                       if (callback) callback(response);
                                   });
}

}  // namespace QmApp::Services
