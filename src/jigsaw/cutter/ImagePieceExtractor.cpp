/*
 * Supplies a picture's pieces from the extractor's own list, from a memory store, or by cutting.
 * The store is read once, in the constructor; `getPieces` decodes and cuts only if that left the
 * list empty, then stores the result for later extractors with the same cache id.
 */
#include "jigsaw/cutter/ImagePieceExtractor.h"

#include "engine/app/View.h"
#include "foundation/storage/DataStoreManager.h"
#include "foundation/util/AppProfiler.h"
#include "jigsaw/cutter/Cutting.h"

namespace QmApp::JigsawCommon {

namespace {

Storage::DataStore& memoryStore() { return Storage::DataStoreManager::getInstance().getMemory(); }

}  // namespace

ImagePieceExtractor::ImagePieceExtractor(std::string gridPath, std::string imagePath, std::string cacheId)
    : gridPath_(std::move(gridPath)), imagePath_(std::move(imagePath)), cacheId_(std::move(cacheId)) {
    initialize();
}

void ImagePieceExtractor::initialize() { pieces_ = loadDataFromInMemoryCache(); }

ImagePieces ImagePieceExtractor::getPieces() {
    DecodedImages images;
    return getPieces(images);
}

ImagePieces ImagePieceExtractor::getPieces(DecodedImages& images) {
    if (!pieces_.empty()) return pieces_;
    // Both files are loaded before either is checked, so one call logs both failures.
    const engine::Image* picture = images.load(imagePath_);
    const engine::Image* mask = images.load(gridPath_);
    if (!picture || !mask) return {};

    const Common::ProfiledScope timed{"SplitJigsawPieces"};
    pieces_ = cutPicture(*picture, *mask, engine::View::get().contentScale());
    // An empty cut is not stored, and since `pieces_` stays empty too, the next call tries again.
    if (!pieces_.empty()) pushDataToInMemoryCache();
    return pieces_;
}

ImagePieces ImagePieceExtractor::loadDataFromInMemoryCache() const {
    const auto cached = memoryStore().getObject(cacheKey()).as<ImagePieceExtractorCacheSchema>();
    // The key holds only the cache id, so both paths must match: under one id, a cut of grid A
    // with picture B is a miss for A with C, and is dropped.
    if (cached && cached->gridPath == gridPath_ && cached->imagePath == imagePath_) return cached->pieces;
    // Another picture's pieces make room before this one is cut.
    memoryStore().setObject(cacheKey(), nullptr);
    return {};
}

void ImagePieceExtractor::pushDataToInMemoryCache() const {
    memoryStore().setObject(cacheKey(), std::make_shared<ImagePieceExtractorCacheSchema>(
                                            ImagePieceExtractorCacheSchema{gridPath_, imagePath_, pieces_}));
}

std::string ImagePieceExtractor::cacheKey() const { return "ImagePieceExtractor::loadDataFromCache:" + cacheId_; }

}  // namespace QmApp::JigsawCommon
