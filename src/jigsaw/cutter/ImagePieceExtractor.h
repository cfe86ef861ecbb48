#pragma once

#include <string>

#include "jigsaw/cutter/DecodedImages.h"
#include "jigsaw/cutter/ImagePieceMeta.h"

namespace QmApp::JigsawCommon {

/// The last cut made under one cache id.
struct ImagePieceExtractorCacheSchema {
    std::string gridPath;
    std::string imagePath;
    ImagePieces pieces;
};

/// Cuts a picture file along a mask file. It remembers one cut for each cache id, so that a replay does not cut again.
class ImagePieceExtractor {
public:
    ImagePieceExtractor(std::string gridPath, std::string imagePath, std::string cacheId);

    /// The pieces in cut order; none, and an error in the log, when the files cannot be cut.
    ImagePieces getPieces();
    /// The same, sharing the decoded files with the caller.
    ImagePieces getPieces(DecodedImages& images);

private:
    void initialize();
    ImagePieces loadDataFromInMemoryCache() const;
    void pushDataToInMemoryCache() const;
    std::string cacheKey() const;

    std::string gridPath_;
    std::string imagePath_;
    std::string cacheId_;
    ImagePieces pieces_;
};

}  // namespace QmApp::JigsawCommon
