#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "jigsaw/cutter/ImagePieceMeta.h"

namespace QmApp::Schema {

/// What a puzzle piece is made from.
struct JigsawPieceDataSchema {
    std::string id;
    std::shared_ptr<const JigsawCommon::ImagePieceMeta> meta;
    float complexityFactor = 1;
};

}  // namespace QmApp::Schema

namespace QmApp::JigsawCommon {

class JigsawPuzzlePieceHole;

/// A piece of the picture with its drop shadow. It handles no touches: the tray and the game layer move it.
class JigsawPuzzlePiece : public engine::Node {
public:
    static JigsawPuzzlePiece* create(Schema::JigsawPieceDataSchema data) {
        return engine::make<JigsawPuzzlePiece>(std::move(data));
    }
    explicit JigsawPuzzlePiece(Schema::JigsawPieceDataSchema data);

    const std::string& getId() const { return data_.id; }
    const std::string& getPieceId() const { return data_.id; }
    const std::shared_ptr<const ImagePieceMeta>& getImageMeta() const { return data_.meta; }
    float getComplexityFactor() const { return data_.complexityFactor; }
    float getPercentageFilledArea() const { return data_.meta->filledPercentage; }
    engine::Sprite* getSprite() const { return sprite_; }

    /// Where the piece's centre belongs in the picture.
    engine::Vec2 getFinalPosition() const { return data_.meta->position; }
    float getFinalScale() const { return finalScale_; }
    void setFinalScale(float scale) { finalScale_ = scale; }
    /// Null for a decoy.
    JigsawPuzzlePieceHole* getLinkedHole() const { return linkedHole_; }
    void setLinkedHole(JigsawPuzzlePieceHole* hole);

    void markBlackPiece(bool black) { black_ = black; }
    void markBoundaryPiece(bool boundary) { boundary_ = boundary; }
    void markMinePiece(bool mine) { mine_ = mine; }
    void markTimerPiece(bool timer) { timer_ = timer; }
    void markGarbagePiece(bool garbage) { garbage_ = garbage; }
    void markPresolved(bool presolved) { presolved_ = presolved; }
    /// Mirrors the piece.
    void markFlippedPiece(bool flipped);
    /// Shows the piece as it lies in the picture: at its final scale, the right way round, opaque, without a shadow.
    void markComplete(bool complete);
    void setHidden(bool hidden);
    bool isBlackPiece() const { return black_; }
    bool isBoundaryPiece() const { return boundary_; }
    bool isMinePiece() const { return mine_; }
    bool isTimerPiece() const { return timer_; }
    /// A decoy: cut from another picture, it fits nowhere.
    bool isGarbagePiece() const { return garbage_; }
    bool isPresolved() const { return presolved_; }
    bool isFlippedPiece() const { return flipped_; }
    bool isComplete() const { return complete_; }
    bool isHidden() const { return hidden_; }

    void setOpacity(int opacity) override;
    void setColor(engine::Color color) override;
    void fadeIn(float seconds);
    void fadeOut(float seconds);
    void fadeOutFadeIn(float seconds);

    void showNoShadow() { showShadow(0); }
    void showRaiseShadow() { showShadow(kRaisedShadowOffset); }
    void showGrabShadow() { showShadow(kGrabbedShadowOffset); }

    void addPositionConstraint(engine::Vec2 point) { positionConstraints_.push_back(point); }
    /// The first constraint; the piece's own position when there is none.
    engine::Vec2 getNerestsPositionConstraint() const;

private:
    static constexpr float kRaisedShadowOffset = 2.5f;
    static constexpr float kGrabbedShadowOffset = 4.5f;

    engine::Sprite* createSpriteShadow() const;
    void showShadow(float offset);

    Schema::JigsawPieceDataSchema data_;
    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::Sprite> shadow_;
    engine::Weak<JigsawPuzzlePieceHole> linkedHole_;
    std::vector<engine::Vec2> positionConstraints_;
    float finalScale_ = 1;
    bool black_ = false;
    bool boundary_ = false;
    bool mine_ = false;
    bool timer_ = false;
    bool complete_ = false;
    bool garbage_ = false;
    bool presolved_ = false;
    bool flipped_ = false;
    bool hidden_ = false;
};

using Pieces = std::vector<engine::Ref<JigsawPuzzlePiece>>;

}  // namespace QmApp::JigsawCommon
