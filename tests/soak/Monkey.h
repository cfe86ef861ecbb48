#pragma once

#include "engine/core/Geometry.h"
#include "soak/Dice.h"

namespace soak {

/// Mashes whatever is on the screen, and now and then plays well for a while.
class Monkey {
public:
    explicit Monkey(Dice& dice) : dice_(dice), likesPuzzles_(dice.oneIn(2)) {}

    /// Does one thing, and leaves no finger on the screen.
    void act();

private:
    /// Mostly something that listens to touches; otherwise anywhere.
    engine::Vec2 target();
    engine::Vec2 anywhere();

    void tapOnce();
    void tapRepeatedly();
    void dragAcross();
    void useTwoFingers();
    void interruptADrag();
    void goBack();
    void leaveForAWhile();
    void wait();
    void type();
    void playWell();
    void playBadly();
    /// Taps its way from any other page into the next level.
    void headForALevel();

    Dice& dice_;
    /// Left to chance a monkey spends most of its time in the menus, so half of them keep going back to the board.
    bool likesPuzzles_;
};

}  // namespace soak
