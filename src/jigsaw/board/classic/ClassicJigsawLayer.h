/*
 * Runs one play of the drag-and-drop jigsaw, from loading to win or loss. Loading builds the
 * pieces, holes, tray and two feature helpers; starting applies the features, sets the slow timer
 * going and fades the tray's pieces in. The tray reports touches and drops through callbacks, and
 * the timed features act on the layer through FeatureStage. Both helpers work on the same board. A
 * load has to succeed before play can start, since starting dereferences what loading creates.
 */
#pragma once

#include <optional>

#include "jigsaw/board/JigsawBaseLayer.h"
#include "jigsaw/board/classic/Board.h"
#include "jigsaw/board/classic/PieceTray.h"
#include "jigsaw/board/classic/StaticFeatures.h"
#include "jigsaw/board/classic/TimedFeatures.h"

namespace QmApp::JigsawCommon::Pages {

/// The jigsaw in which pieces are dragged from a tray to their holes.
class ClassicJigsawLayer final : public JigsawBaseLayer, private FeatureStage {
public:
    static ClassicJigsawLayer* create(const std::string& uri) { return engine::make<ClassicJigsawLayer>(uri); }
    explicit ClassicJigsawLayer(const std::string& uri) : JigsawBaseLayer(uri) {}

    bool load() override;
    void startGame() override;
    void pauseGame() override;
    void resumeGame() override;
    void beforeGameReplay(float seconds) override;
    Pieces getJigsawPieces() const override { return board_.pieces; }
    const Board& getBoard() const { return board_; }

private:
    // ClassicJigsawSetUp.cpp
    void setJigsawParametersFromData();
    engine::Node* createRightContainer(engine::Size size) override;
    bool loadJigsaw(DecodedImages& images);
    void prepareJigsawPieces(DecodedImages& images);
    void prepareJigsawPieceHoles();
    void populateGarbagePieces(DecodedImages& images);
    void createScrollView();
    void populatePiecesInScrollView();
    void populatePieceHolesInGridArea();
    void enableAddOnFeatures();
    void registerTimers();
    void deregisterTimers();
    void slowTick();

    // ClassicJigsawDrops.cpp
    void onPieceActiveInScrollViewLayer(JigsawPuzzlePiece& piece);
    void afterPiecePluckOverToJigsawLayer(JigsawPuzzlePiece& piece);
    void afterPieceDropOverJigsawLayer(JigsawPuzzlePiece& piece);
    void afterPieceDropOverScrollViewLayer(JigsawPuzzlePiece& piece);
    void processPegHoles(JigsawPuzzlePiece& piece);
    void onPieceDropToCorrectHole(JigsawPuzzlePiece& piece);
    int getPieceMatchScore(const JigsawPuzzlePieceHole& hole) const;
    void incrementMoves();
    void autoCompleteHole(JigsawPuzzlePieceHole& hole) override;
    void collectIcon(engine::Node* icon, LiveCounterButton& counter, int amount) override;
    // Called as a feature is put on the board, so the maximum grows with what the player has been
    // offered.
    void raiseMaxScore(int points) override { maxScore_ += points; }
    float boardScale() const;

    // ClassicJigsawEnding.cpp
    void triggerGamePlayEnded() override;
    void triggerLevelFinish() override;
    void triggerLevelFailed(JigsawFailureType type) override;
    void breakJigsawOnFailure(engine::Node* icon, JigsawFailureType type) override;
    void onSuccessAnimation();
    void showRainEffect();
    void haltFeatures();

    // Declared before the tray and the features because members are destroyed in reverse order:
    // both feature helpers hold references to the board, and the static one to the tray too.
    Board board_;
    // Set by createRightContainer; createScrollView dereferences it to build the tray inside.
    engine::Ref<engine::Node> trayFrame_;
    /// These exist from the load on.
    std::optional<PieceTray> tray_;
    std::optional<StaticFeatures> staticFeatures_;
    std::optional<TimedFeatures> timedFeatures_;
};

}  // namespace QmApp::JigsawCommon::Pages
