// From a level's record to a board in play.
#include "controls/layout/div.h"
#include "engine/core/Log.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Random.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/board/classic/ClassicJigsawLayer.h"
#include "jigsaw/board/rules/PieceRules.h"
#include "jigsaw/cutter/ImagePieceExtractor.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::JigsawCommon::Pages {

using namespace engine;
namespace Utilities = Common::Utilities;

namespace {

// Counts the decoys kept; tiny ones that are thrown away do not use up the allowance.
constexpr std::size_t kMostDecoys = 5;
constexpr float kTrayPadding = 5;
constexpr float kTrayFadeSeconds = 2;
constexpr char kSlowTimerKey[] = "slowTimerKey";
constexpr float kSlowTickSeconds = 6;

// The index is the number of pieces made so far, so it starts at 0: levels "a" and "b" give
// "jigsaw_a_b_piece_0" for the first piece.
std::string pieceId(const std::string& mLevelId, const std::string& levelId, std::size_t index) {
    return "jigsaw_" + mLevelId + "_" + levelId + "_piece_" + std::to_string(index);
}

}  // namespace

bool ClassicJigsawLayer::load() {
    if (!levelData_) {
        logError("QmLog::ClassicJigsawLayer::load: the page names no level of the game");
        return false;
    }
    setJigsawParametersFromData();
    DecodedImages images;
    // The order matters: loadJigsaw uses trayFrame_, gameArea_ and fullPicture_, which must be set
    // by then. Both steps share one set of decoded images.
    if (!loadJigsawUi(images) || !loadJigsaw(images)) return false;
    showTeaserImage();
    // A fade of zero seconds hides the loose pieces at once; startGame brings them back when the
    // teaser goes.
    tray_->fadeOutItems(0);
    return JigsawBaseLayer::load();
}

void ClassicJigsawLayer::setJigsawParametersFromData() {
    // The owned hints are read once, at load, and go into the allowance for this play together
    // with the level's complexity.
    const int hintsOwned = ScoreManager::getInstance().getUserScore().nHintsRemaining;
    hintAllowance_ = hintAllowanceFor(levelData_->complexityFactor, hintsOwned);
    introductionType_ = introductionTypeOf(*levelData_);
    goalType_ = goalTypeOf(*levelData_);
}

Node* ClassicJigsawLayer::createRightContainer(Size size) {
    Controls::div* container = Controls::div::create(size);
    container->setPadding(kTrayPadding, 0, kTrayPadding, 0);
    trayFrame_ = Sprite::create(GameArt::decorative("jigsaw_piece_area.png"));
    // The list is later built as a child of this frame in the frame's own units, so it takes on
    // this scale too.
    trayFrame_->setScale(Utilities::getScaleF(trayFrame_->contentSize(), size));
    container->addChildInCenter(trayFrame_);
    return container;
}

// The steps depend on each other. Holes are made while the board has only real pieces, so decoys,
// added next, never get one. The tray must exist before it is filled and before the static
// features take a reference to it. An image that yields no pieces fails the load.
bool ClassicJigsawLayer::loadJigsaw(DecodedImages& images) {
    prepareJigsawPieces(images);
    if (board_.pieces.empty()) return false;
    prepareJigsawPieceHoles();
    if (levelData_->garbagePiecesPercent > 0 && !levelData_->decoyImagePath.empty()) populateGarbagePieces(images);
    createScrollView();
    populatePiecesInScrollView();
    populatePieceHolesInGridArea();
    staticFeatures_.emplace(*levelData_, board_, *tray_, *gameArea_, placedPieceZ);
    // FeatureStage is a private base, so the conversion has to be made here, inside the class; the
    // optional's own code could not make it.
    timedFeatures_.emplace(*levelData_, board_, static_cast<FeatureStage&>(*this), *scoreCounter_, diamondsCounter_);
    return true;
}

void ClassicJigsawLayer::prepareJigsawPieces(DecodedImages& images) {
    const auto& level = *levelData_;
    for (const auto& meta : ImagePieceExtractor{level.gridPath, level.imagePath, "pieces"}.getPieces(images)) {
        const std::string id = pieceId(level.mLevelId, level.levelId, board_.pieces.size());
        board_.pieces.emplace_back(JigsawPuzzlePiece::create({id, meta, level.complexityFactor}));
    }
}

void ClassicJigsawLayer::prepareJigsawPieceHoles() {
    for (JigsawPuzzlePiece* piece : board_.pieces) {
        // Links the pair: the hole is created from its piece, and the piece is told its hole.
        piece->setLinkedHole(board_.holes.emplace_back(JigsawPuzzlePieceHole::create(piece)));
    }
}

void ClassicJigsawLayer::populateGarbagePieces(DecodedImages& images) {
    const auto& level = *levelData_;
    Pieces decoys;
    for (const auto& meta : ImagePieceExtractor{level.gridPath, level.decoyImagePath, "garbage"}.getPieces(images)) {
        // Tested before the next decoy is made, so at most five are kept however many pieces the
        // decoy image gives.
        if (decoys.size() == kMostDecoys) break;
        auto* decoy = JigsawPuzzlePiece::create({pieceId("tmp", "tmp", decoys.size()), meta, level.complexityFactor});
        decoy->markGarbagePiece(true);
        // Tiny pieces are settled at the start by way of their holes. A decoy has no hole, so a
        // tiny one would just stay in the tray.
        if (!isTinyPiece(decoy->contentSize(), meta->filledPercentage, gameArea_->contentSize()))
            decoys.emplace_back(decoy);
    }
    Utilities::shuffle(decoys);
    // Decoys go behind the real pieces, so the first holes.size() entries of pieces still match
    // the holes one to one.
    board_.pieces.insert(board_.pieces.end(), decoys.begin(), decoys.end());
}

void ClassicJigsawLayer::createScrollView() {
    tray_.emplace(*trayFrame_, *this,
                  PieceTray::Callbacks{
                      .touched = [this](JigsawPuzzlePiece& piece) { onPieceActiveInScrollViewLayer(piece); },
                      .plucked = [this](JigsawPuzzlePiece& piece) { afterPiecePluckOverToJigsawLayer(piece); },
                      .droppedOutside = [this](JigsawPuzzlePiece& piece) { afterPieceDropOverJigsawLayer(piece); },
                      .droppedInside = [this](JigsawPuzzlePiece& piece) { afterPieceDropOverScrollViewLayer(piece); },
                  });
}

void ClassicJigsawLayer::populatePiecesInScrollView() { tray_->render(board_.shuffledPieces()); }

void ClassicJigsawLayer::populatePieceHolesInGridArea() {
    const Vec2 pictureCorner = fullPicture_->boundingBox().origin;
    for (JigsawPuzzlePieceHole* hole : board_.holes) {
        // A piece's final position is measured from the picture's corner, so the corner is added:
        // (40, 30) and (100, 50) put the hole at (140, 80).
        hole->setPosition(pictureCorner + hole->getCurrentPiece()->getFinalPosition());
        gameArea_->addChild(hole, holeZ);
    }
    board_.linkSurroundingHoles();
}

void ClassicJigsawLayer::startGame() {
    // Only the first call starts the play; later ones return before they can set up features or
    // scores again.
    if (std::exchange(started_, true)) return;
    beforeGamePlayStart();
    enableAddOnFeatures();
    registerTimers();
    // Holes are counted rather than pieces, so decoys add nothing to the base score.
    const int holes = static_cast<int>(board_.holes.size());
    baseScore_ = maxScore_ = scaledBy(levelData_->complexityFactor, holes * Points::pieceScore);
    hideTeaserImage();
    tray_->fadeInItems(kTrayFadeSeconds);
    // No drop would ever end a level whose pieces all start placed.
    if (board_.isLevelCleared()) triggerGamePlayEnded();
}

// The static features come first because they fill some holes, and the timed ones choose among the
// holes still pending. The tray is refreshed last, after pieces have left it or been hidden.
void ClassicJigsawLayer::enableAddOnFeatures() {
    staticFeatures_->setupStaticFeatures();
    timedFeatures_->tryAddDynamicFeatures();
    tray_->refresh();
}

void ClassicJigsawLayer::registerTimers() {
    // The first draw for timed features was made in enableAddOnFeatures, so this one follows six
    // seconds into the play.
    schedule(kSlowTimerKey, kSlowTickSeconds, [this] { slowTick(); });
}

void ClassicJigsawLayer::deregisterTimers() { unschedule(kSlowTimerKey); }

void ClassicJigsawLayer::slowTick() { timedFeatures_->tryAddDynamicFeatures(); }

void ClassicJigsawLayer::pauseGame() {
    board_.pauseEventsFromHolesAndPieces();
    JigsawBaseLayer::pauseGame();
}

void ClassicJigsawLayer::resumeGame() {
    // After a failure the board stays paused, as haltFeatures left it, even though the layer
    // itself resumes.
    if (!isLevelFailed()) board_.resumeEventsFromHolesAndPieces();
    JigsawBaseLayer::resumeGame();
}

}  // namespace QmApp::JigsawCommon::Pages
