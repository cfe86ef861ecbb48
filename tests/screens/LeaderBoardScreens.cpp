/*
 * Pictures the leaderboard offline, with long names, with names in many scripts, and with records
 * from a Backend. The tests without a backend cache global leaders where they need players, after
 * launch() and before openBoard(). The last test sets the backend up before launch(), logs in, and
 * compares the global board with the friends' board. showFriends() needs an open board, as it taps
 * the toggle there.
 */
#include "controls/buttons/ToggleButton.h"
#include "engine/scene/Label.h"
#include "screens/ScreenTest.h"
#include "support/Backend.h"
#include "support/Jvm.h"
#include "support/Leaders.h"
#include "support/Voyage.h"

namespace support {
namespace {

void openBoard() {
    tapButton("home_page_leaderboard_button.png");
    advance(0.5);
    settleNetwork();
}

void showFriends() {
    tap(find<QmApp::Controls::ToggleButton>());
    settleNetwork();
}

TEST_F(ScreenTest, LeaderBoardOffline) {
    launch();
    openBoard();
    shoot("leaderboard-offline");
    showFriends();
    shoot("leaderboard-logged-out");
}

TEST_F(ScreenTest, LeaderBoardLongNames) {
    launch();
    cacheGlobalLeaders({longestName(), "Maximiliane Wolkenschieber-Hohenstein", "さくら", longestName(),
                        "Bartholomew Featherstonehaugh the Younger", "Аня Морозова", "Tom", "Ida", "Léo Dune"});
    openBoard();
    shoot("leaderboard-long-names");
}

/// Names from other players, in every script and with emoji.
const std::vector<std::string> kNamesInEveryScript = {
    "Léo 田中 محمد Ωμέγα", "Иван ☃ 사회",          "محمد 田中 👾 Zoë",
    "さくら 漢字 カナ",    "דוד כהן ❤️", "देवनागरी नाम 👩🏽",
    "สมชาย ใจดี 🇭🇺",        "தமிழ் ಕನ್ನಡ 🇹🇷",         "Z̴̛͎a̸̢͈l̵̞̊g̷͚̿o̶̘͝ 👨‍👩‍👧‍👦"};

// Checks every label on the screen, not just the names, and prints the text of one that has
// characters without a glyph.
void expectNoBoxes() {
    for (const engine::Label* label : findAll<engine::Label>()) {
        EXPECT_EQ(label->missingGlyphs(), 0u) << label->text();
    }
}

TEST_F(ScreenTest, LeaderBoardEveryScript) {
    launch();
    cacheGlobalLeaders(kNamesInEveryScript);
    openBoard();
    expectNoBoxes();
    shoot("leaderboard-every-script");
}

using ScreenBackendTest = ScreenTest;

TEST_F(ScreenBackendTest, LeaderBoards) {
    const Backend backend;
    // The first four are the sandbox's player and friends.
    const Backend::Record players[] = {
        accountRecord("1001", "Sandy Box", 14, 1450),
        accountRecord("1002", "Mia Reef", 41, 2310),
        accountRecord("1003", "Léo Dune", 9, 1275),
        accountRecord("1004", "Noor Frost", 23, 1840),
        accountRecord("2001", "Maximiliane Wolkenschieber-Hohenstein", 64, 3120),
        accountRecord("2002", "さくら", 52, 2705),
        accountRecord("2003", "Аня Морозова", 30, 2015),
        accountRecord("2004", "Bartholomew Featherstonehaugh the Younger", 19, 1660),
        accountRecord("2005", "Tom", 12, 1390),
        accountRecord("2006", "Ida", 2, 800),
    };
    for (const auto& player : players) backend.add(player);
    // The app learns of the backend through its environment, so this has to be set before
    // launch().
    options.environment = backend.environment();
    const Jvm jvm({.sandbox = true});
    launch();
    // Logs in first, as showFriends() would otherwise meet the logged-out board that
    // LeaderBoardOffline pictures.
    tapButton("home_page_facebook_button.png");
    settleNetwork();

    openBoard();
    // Tom is record 2005, outside the sandbox's four, so he must show among all players and be
    // gone once the toggle is on friends.
    EXPECT_TRUE(findText("Tom"));
    shoot("leaderboard-global");
    showFriends();
    EXPECT_FALSE(findText("Tom"));
    shoot("leaderboard-friends");
}

}  // namespace
}  // namespace support
