#pragma once

#include <memory>
#include <string>
#include <vector>

#include "jigsaw/board/parts/JigsawFeatureMeta.h"
#include "jigsaw/board/parts/JigsawPuzzlePiece.h"

namespace QmApp::Controls {
class Timer;
}

namespace QmApp::JigsawCommon {

/// The place on the board where one piece belongs. It shows the timed features that it is given and reports when they
/// run out; what that means is the game layer's business.
class JigsawPuzzlePieceHole : public engine::Node {
public:
    static JigsawPuzzlePieceHole* create(JigsawPuzzlePiece* piece) {
        return engine::make<JigsawPuzzlePieceHole>(piece);
    }
    explicit JigsawPuzzlePieceHole(JigsawPuzzlePiece* piece);

    const std::string& getId() const { return id_; }
    const std::string& getPieceId() const { return id_; }
    JigsawPuzzlePiece* getCurrentPiece() const { return piece_; }
    void setCurrentPiece(JigsawPuzzlePiece* piece) { piece_ = piece; }
    const memImage& getImage() const { return meta_->image; }
    /// A sprite of the cut lines round the piece; null when the piece's record has none.
    engine::Sprite* createSpriteGrid() const;

    /// The holes that touch this one, itself included.
    std::vector<JigsawPuzzlePieceHole*> getSurroundingPieces() const;
    void addSurroundingPiece(JigsawPuzzlePieceHole* hole);

    bool isComplete() const { return complete_; }
    /// Clears everything from the hole but a feature record and its icon, which the layer collects.
    void markComplete(bool complete);
    /// A mine or a time bomb went off here.
    bool isBusted() const { return busted_; }
    void markBusted(bool busted) { busted_ = busted; }
    bool isDisabled() const { return disabled_; }
    void setDisabled(bool disabled) { disabled_ = disabled; }
    /// A magnet is pulling the hole's piece in.
    bool isBeingFilled() const { return beingFilled_; }
    void markBeingFilled() { beingFilled_ = true; }

    /// A sequence hole is dark and refuses its piece until it is made the active one.
    void addSequenceBehavior();
    void markActiveInSequence();
    bool isSequenceHole() const { return sequenceHole_; }
    bool isActiveInSequence() const { return activeInSequence_; }
    void drawAttention();

    /// Replaces the feature that the hole has.
    void addFeatureBehavior(std::shared_ptr<const JigsawFeatureMeta> meta);
    /// Shows any node in a feature icon's place, without a record or a life.
    void addFeatureNodeBehavior(engine::Node* icon);
    void removeFeatureBehavior();
    const std::shared_ptr<const JigsawFeatureMeta>& getFeatureMeta() const { return feature_; }
    bool hasFeature(FeatureKind kind) const { return feature_ && feature_->kind == kind; }
    engine::Node* getActiveFeatureNode() const { return featureIcon_; }

    /// Each of these goes by itself when its time is up, and then calls back.
    void addLuckyStarBehavior(HoleCallback onExpire);
    void addMagnetBehavior(HoleCallback onExpire);
    void addPoseidonBehavior(HoleCallback onExpire);
    void removeLuckyStarBehavior() { removeCharm(luckyStar_); }
    void removeMagnetBehavior() { removeCharm(magnet_); }
    void removePoseidonBehavior() { removeCharm(poseidon_); }
    void onLuckyStarExpire() { expire(luckyStar_); }
    void onMagnetExpire() { expire(magnet_); }
    void onPoseidonExpire() { expire(poseidon_); }
    bool isLuckyStar() const { return luckyStar_.icon; }
    bool isMagnet() const { return magnet_.icon; }
    bool isPoseidon() const { return poseidon_.icon; }
    engine::Node* getLuckyStarNode() const { return luckyStar_.icon; }
    engine::Node* getMagnetNode() const { return magnet_.icon; }
    engine::Node* getPoseidonNode() const { return poseidon_.icon; }

    /// A hole shows nothing of its own when one of these is won or lost.
    void onLuckyStarSuccess() {}
    void onMagnetSuccess() {}
    void onPoseidonSuccess() {}
    void onLuckyStarFail() {}
    void onMagnetFail() {}
    void onPoseidonFail() {}

    /// The field that a magnet shows on the holes round it.
    void addMagnetPeerBehavior();
    void removeMagnetPeerBehavior();
    bool isMagnetPeer() const { return magneticField_; }

    /// The piece's silhouette, made on first use.
    engine::Sprite* getShadow();

    void pause() override;
    void resume() override;
    void setOpacity(int opacity) override;

private:
    /// A lucky star, a magnet or a trident.
    struct Charm {
        engine::Ref<engine::Node> icon;
        std::string key;
        HoleCallback onExpire;
        bool showsTimer = false;
    };

    void addCharm(Charm& charm, const std::string& keyPrefix, const std::string& image, int life,
                  HoleCallback onExpire);
    void removeCharm(Charm& charm);
    void expire(Charm& charm);
    void onFeatureExpire();
    void onFeatureThresholdExpire();
    void removeFeatureNode() { dropIcon(featureIcon_); }
    void unscheduleEvents();
    std::string newKey(const std::string& prefix) const;
    int drawLife(int least, int limit) const;

    void showIcon(engine::Node* icon, int z);
    void popInElement(engine::Node* icon) const;
    void dropIcon(engine::Ref<engine::Node>& icon);
    engine::Vec2 iconPosition() const;
    void showTimer(int seconds);
    void onTimeout();

    void setDefaultAppearance();
    void setActiveFeatureAppearance();
    void setInActiveSequenceHoleAppearance();
    void setActiveSequenceHoleAppearance();
    void restoreAppearance();

    std::string id_;
    engine::Ref<JigsawPuzzlePiece> piece_;
    std::shared_ptr<const ImagePieceMeta> meta_;
    float complexityFactor_;
    std::vector<engine::Weak<JigsawPuzzlePieceHole>> surrounding_;
    bool complete_ = false;
    bool busted_ = false;
    bool disabled_ = false;
    bool beingFilled_ = false;
    bool sequenceHole_ = false;
    bool activeInSequence_ = false;

    engine::Ref<engine::Sprite> shadow_;
    engine::Ref<Controls::Timer> timer_;
    std::shared_ptr<const JigsawFeatureMeta> feature_;
    engine::Ref<engine::Node> featureIcon_;
    std::string featureKey_;
    Charm luckyStar_;
    Charm magnet_;
    Charm poseidon_{.showsTimer = true};
    engine::Ref<engine::Node> magneticField_;
};

using Holes = std::vector<engine::Ref<JigsawPuzzlePieceHole>>;

}  // namespace QmApp::JigsawCommon
