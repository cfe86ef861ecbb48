#pragma once

#include <ostream>
#include <string>

#include "engine/scene/Node.h"

/// For tests that walk through the menus and watch what the player owns.
namespace support {

struct Wallet {
    int diamonds = 0;
    int lives = 0;
    int hints = 0;

    bool operator==(const Wallet&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
        return out << wallet.diamonds << " diamonds, " << wallet.lives << " lives, " << wallet.hints << " hints";
    }
};

Wallet wallet();
/// Spends what the player has beyond this.
void spendDownTo(Wallet left);

/// Waits for a click to arrive, and for one flyout to leave and the next to come.
void settleMenus();
/// Each taps and then settles the menus. The test fails when there is nothing to tap.
void choose(const engine::Node* node);
void chooseImage(const std::string& pathEnd, engine::Node* root = nullptr);
void chooseText(const std::string& text, engine::Node* root = nullptr);
/// Taps the edge of the screen, clear of any flyout's panel.
void tapOutside();

/// Lets the host and the network finish a login or a share, and what follows from it.
void settleAccount();

}  // namespace support
