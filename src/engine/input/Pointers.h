#pragma once

#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

/// Turns raw pointer input into touches. The first move of a touch is delivered once the pointer is 6 points from the
/// press, with the whole distance as its delta; after that there is at most one move a frame.
class Pointers {
public:
    static Pointers& get();

    void press(int id, Vec2 location);
    void move(int id, Vec2 location);
    void release(int id, Vec2 location);
    void cancelAll();
    bool isDown(int id) { return find(id) != nullptr; }
    /// Delivers the moves gathered since the last frame. The director calls it.
    void flushMoves();

private:
    struct Pointer {
        Touch touch;
        Vec2 latest;
        bool hasMoved = false;
    };

    Pointer* find(int id);
    static bool takeMove(Pointer& pointer);

    std::vector<Pointer> down_;
};

}  // namespace engine
