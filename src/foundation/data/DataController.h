#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/data/Query.h"

namespace engine {
struct HttpResponse;
}

namespace QmApp::Storage {
class DataStore;
}

namespace QmApp::Services {

/// Loads the JSON data files, keeping their texts in the response cache and their records in memory.
///
///     std::shared_ptr<Level> parseLevel(const CSJsonDictionary& json);
///     auto level = DataController::getInstance().Request({.uri = path}, parseLevel);
///
/// The result is null when the file is missing or malformed. Later requests may share it, so change only a copy.
class DataController {
public:
    using Parser = std::function<Common::SharedObject(const CSJsonDictionary& json, const Query& query)>;
    using DownloadCallback = std::function<void(const engine::HttpResponse& response)>;

    /// The shared pointer for a parser that returns a shared or unique one.
    template <class Parse>
    using RecordOf = std::shared_ptr<typename std::invoke_result_t<Parse, const CSJsonDictionary&>::element_type>;

    static DataController& getInstance();
    DataController();

    /// Makes `parser` the parser of every query of that type.
    void registerParser(QueryType type, Parser parser);

    /// The record that the caller's parser makes of the file.
    template <class Parse>
    RecordOf<Parse> Request(Query query, Parse parser) {
        query.parser = std::move(parser);
        return Request<typename RecordOf<Parse>::element_type>(query);
    }

    /// The record that the parser of the query's type makes; null too when that is not a `Record`.
    template <class Record>
    std::shared_ptr<Record> Request(const Query& query) {
        const Common::SharedObject record = Request(query);
        if (!record || record.as<Record>()) return record.as<Record>();
        // The record that is kept for this file came from another parser.
        return parseStoredText(query).as<Record>();
    }
    Common::SharedObject Request(const Query& query);

    /// As `Request`, and also fetches `requestUri`. A 2xx answer is handed to the callback, which must hold its owner
    /// weakly, and stored for next time when the parser makes a record of it; after any other outcome nothing is
    /// called.
    template <class Parse>
    RecordOf<Parse> RequestHttp(Query query, Parse parser, DownloadCallback callback) {
        query.parser = std::move(parser);
        RecordOf<Parse> local = Request<typename RecordOf<Parse>::element_type>(query);
        download(query, std::move(callback));
        return local;
    }

    /// The record in the text, by the query's parser or type; empty when the text does not parse.
    Common::SharedObject ResponseDeserializer(const std::string& text, const Query& query) const;

private:
    Common::SharedObject parseStoredText(const Query& query) const;
    bool isStoredTextCurrent(const std::string& uri) const;
    void storeText(const std::string& uri, const std::string& text, const std::string& origin);
    void download(const Query& query, DownloadCallback callback);

    Storage::DataStore& cache_;
    /// The origin of texts that are read from the assets of this build.
    std::string shippedOrigin_;
    std::map<QueryType, Parser> parsers_;
};

}  // namespace QmApp::Services
