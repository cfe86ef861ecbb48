#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/json/CSJsonDictionary.h"
#include "foundation/util/SharedObject.h"

namespace QmApp::Services {

/// Selects the parser of a data file. Other codes may be cast to it; one without a parser yields no record.
enum class QueryType {
    RealWorldObjectMetaInfo = 0,
    RealWorldObjectMetaInfoSet = 1,
    RealWorldSceneStore = 2,
    QuizData = 2000,
    FindFourDifferences = 2001,
    JigsawPuzzle1 = 2005,
    MatchTheShadow = 2007,
    SortItOut = 2008,
    MemoryChallenge = 2009,
    TallShort = 2011,
    LongShort = 2012,
    AvailableQuizTypes = 2013,
    PageData = 2014,
    WhatIsWhatQuiz = 2016,
    ClusterData = 2019,
    RhymePageData = 2020,
    StickerData = 2021,
    ScratchPad = 2023,
    LearnToTrace = 2024,
    ColorTheObject = 2026,
    /// The query's own parser.
    Custom = 2028,
};

/// A request for a JSON data file: `Query{.uri = "json/parents/parentscorner_en.json"}`.
struct Query {
    /// The file's path within the assets, which is also its cache key.
    std::string uri{};
    /// Where `RequestHttp` fetches a fresher copy.
    std::string requestUri{};
    QueryType type = QueryType::RealWorldObjectMetaInfo;
    /// For parsers that take arguments.
    std::map<std::string, std::string> args{};
    /// When set, it is used whatever the type says.
    std::function<Common::SharedObject(const CSJsonDictionary&)> parser{};
};

}  // namespace QmApp::Services
