#pragma once

#include <functional>

#include "jigsaw/board/parts/JigsawPuzzlePiece.h"

namespace QmApp::Controls {
class EditableListView;
}

namespace QmApp::JigsawCommon {

/// The scrolling list of loose pieces. In the list, and wherever the player leaves it, a piece sits in a wrapper that
/// handles its touches; this class keeps those wrappers out of the rules' sight.
class PieceTray {
public:
    using Callback = std::function<void(JigsawPuzzlePiece&)>;

    struct Callbacks {
        Callback touched;
        Callback plucked;
        Callback droppedOutside;
        Callback droppedInside;
    };

    /// Fills `frame` with a list whose pieces are dragged out onto `layer`.
    PieceTray(engine::Node& frame, engine::Node& layer, Callbacks callbacks);

    void render(const Pieces& pieces);
    void refresh();
    void fadeOutItems(float seconds);
    void fadeInItems(float seconds);
    bool holds(const JigsawPuzzlePiece& piece) const;

    /// Moves a piece from the list to the layer, still under the finger that drags it.
    void pluck(JigsawPuzzlePiece& piece, float scale, int z);
    void closeGapOf(const JigsawPuzzlePiece& piece);
    /// Gives a piece to `parent` for good, from wherever it is, at the place and size it has on the screen.
    void takeOut(JigsawPuzzlePiece& piece, engine::Node& parent, int z);

private:
    engine::Node& layer_;
    engine::Ref<Controls::EditableListView> list_;
};

}  // namespace QmApp::JigsawCommon
