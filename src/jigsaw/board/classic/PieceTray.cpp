/*
 * Wraps the editable list so that its callers deal in pieces while the list deals in wrapper
 * nodes. Calls going in look up a piece's wrapper, and callbacks coming out turn the wrapped node
 * back into a piece. A piece leaves either still wrapped, to be dragged on the layer, or unwrapped
 * for good.
 */
#include "jigsaw/board/classic/PieceTray.h"

#include "controls/tray/EditableListView.h"

namespace QmApp::JigsawCommon {

using namespace engine;
using Wrapper = Controls::EditableListViewItemNode;

namespace {

constexpr float kShareOfFrame = 0.94f;

// The cast holds because render, the one way in, accepts nothing but pieces.
Wrapper::Callback forPiece(PieceTray::Callback callback) {
    return [callback = std::move(callback)](Node* inner) { callback(static_cast<JigsawPuzzlePiece&>(*inner)); };
}

}  // namespace

PieceTray::PieceTray(Node& frame, Node& layer, Callbacks callbacks)
    : layer_(layer), list_(Controls::EditableListView::create(frame.contentSize() * kShareOfFrame)) {
    list_->setBounces(true);
    list_->setAnchor(kAnchorCentre);
    list_->setPosition(frame.contentSize().centre());
    list_->setEnvNode(&layer);
    list_->setOnItemActiveInList(forPiece(std::move(callbacks.touched)));
    list_->setOnPluckToEnvCallback(forPiece(std::move(callbacks.plucked)));
    list_->setOnDropToEnvCallback(forPiece(std::move(callbacks.droppedOutside)));
    list_->setOnDropToList(forPiece(std::move(callbacks.droppedInside)));
    frame.addChild(list_);
}

void PieceTray::render(const Pieces& pieces) { list_->render({pieces.begin(), pieces.end()}); }
void PieceTray::refresh() { list_->refresh(); }
void PieceTray::fadeOutItems(float seconds) { list_->fadeOutItems(seconds); }
void PieceTray::fadeInItems(float seconds) { list_->fadeInItems(seconds); }

bool PieceTray::holds(const JigsawPuzzlePiece& piece) const { return list_->isListItem(Wrapper::wrapperOf(&piece)); }

void PieceTray::pluck(JigsawPuzzlePiece& piece, float scale, int z) {
    Wrapper* wrapper = Wrapper::wrapperOf(&piece);
    // Read before the wrapper leaves the list, while its world position is still the one on the
    // screen. The piece must have a wrapper here.
    const Vec2 place = layer_.toLocal(wrapper->worldPosition());
    list_->pluckItem(wrapper);
    wrapper->setScale(scale);
    wrapper->setPosition(place);
    layer_.addChild(wrapper, z);
}

void PieceTray::closeGapOf(const JigsawPuzzlePiece& piece) { list_->repackAfterRemove(Wrapper::wrapperOf(&piece)); }

void PieceTray::takeOut(JigsawPuzzlePiece& piece, Node& parent, int z) {
    const Vec2 place = parent.toLocal(piece.worldPosition());
    // The ratio of the two world scales keeps the size on the screen: 0.45 for the piece under a
    // parent at 0.9 gives 0.5. Place and scale are both taken before unwrapping changes the
    // piece's ancestors.
    const float scale = piece.toWorldTransform().a / parent.toWorldTransform().a;
    // A piece without a wrapper skips this. One whose wrapper the list does not pluck, such as a
    // piece lying on the layer, is unwrapped directly.
    if (Wrapper* wrapper = Wrapper::wrapperOf(&piece); wrapper && !list_->pluckAndUnwrapItem(wrapper)) {
        list_->unwrapNodeFromItemNodeWrapper(wrapper);
    }
    piece.setPosition(place);
    piece.setScale(scale);
    parent.addChild(&piece, z);
}

}  // namespace QmApp::JigsawCommon
