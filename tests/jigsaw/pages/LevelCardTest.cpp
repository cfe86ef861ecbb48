/*
 * Tests the card shown for a level before it is played: whether it is locked, what it shows and
 * how its play button opens the game. Progress is prepared with winUpTo, then the card is either
 * created from an address or opened by tapping a node on the map. Nodes are numbered from 1 across
 * all lands, while addresses and image names count from 0 within a land.
 */
#include "foundation/navigation/Navigator.h"
#include "jigsaw/flyouts/MapScoreboardFlyout.h"
#include "support/AppTest.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using QmApp::JigsawCommon::MapScoreboardFlyout;
using testing::ElementsAre;
namespace Navigator = QmApp::Services::Navigator;

using LevelCardTest = BootedAppTest;

// Ten wins fill the eight levels of the first land and two of the second, so level2 of mlevel1 is
// the current one and the last that is open. Level ids out of range, a land id with a path in it
// and a missing land id must all count as locked.
TEST_F(LevelCardTest, OnlyLevelsUpToTheCurrentOneAreUnlocked) {
    winUpTo(10);
    const std::pair<std::string, bool> cases[] = {
        {"mLevelId=mlevel0&levelId=level7", true},
        {"mLevelId=mlevel1&levelId=level2", true},
        {"mLevelId=mlevel1&levelId=level3", false},
        {"mLevelId=mlevel2&levelId=level0", false},
        {"mLevelId=mlevel0&levelId=level9", false},
        {"mLevelId=mlevel0/..&levelId=level0", false},
        {"levelId=level0", false},
    };
    for (const auto& [query, unlocked] : cases) {
        auto* card = show(MapScoreboardFlyout::create("appprotocol://layer/?" + query));
        EXPECT_EQ(findImage("play_button.png", card) != nullptr, unlocked) << query;
        EXPECT_EQ(findImage("lock_button.png", card) == nullptr, unlocked) << query;
        // An open card shows one text, the best score; a locked one shows none.
        EXPECT_EQ(shownTexts(card).size(), unlocked ? 1u : 0u) << query;
    }
}

TEST_F(LevelCardTest, ShowsTheLevelsPictureBestScoreAndStars) {
    winUpTo(2);
    openMap();
    // Node 2 was won with 200 points and two stars. Node 3 is the next to play, so it opens with a
    // score of 0 and three empty stars.
    const std::tuple<int, std::string, std::vector<std::string>> cases[] = {
        {2, "200", {"mlevel0_level1_background.png", "star1.png", "star2.png", "star3_empty.png"}},
        {3, "0", {"mlevel0_level2_background.png", "star1_empty.png", "star2_empty.png", "star3_empty.png"}},
    };
    for (const auto& [level, score, images] : cases) {
        tap(levelNode(level));
        advance(1);
        auto* card = find<MapScoreboardFlyout>();
        ASSERT_TRUE(card);
        EXPECT_THAT(shownTexts(card), ElementsAre(score));
        for (const std::string& image : images) EXPECT_TRUE(findImage(image, card)) << image;

        pressBack();
        advance(1);
        EXPECT_TRUE(mapPage() && !find<MapScoreboardFlyout>());
    }
}

// The second tap lands while the card is on its way out and must not open the level again. The map
// is still there after 0.4 seconds and gone after 0.9.
TEST_F(LevelCardTest, PlayOpensTheLevelOnceAfterTheCardHasJumpedOut) {
    winUpTo(2);
    openMap();
    tap(levelNode(2));
    advance(1);
    const auto pagesShown = [] { return platformCalls().eventsOf(QmApp::Common::EventType::PageIn).size(); };
    const auto before = pagesShown();
    // Looked up once and tapped twice, so both taps aim at the same button even if the card has
    // begun to move.
    const engine::Node* play = findImage("play_button.png");
    tap(play);
    tap(play);
    advance(0.4);
    EXPECT_TRUE(mapPage());
    advance(0.5);
    EXPECT_FALSE(mapPage());
    EXPECT_EQ(Navigator::getHistory().back(),
              "appprotocol://scene/?id=StoryApp.JigsawGamePage&mLevelId=mlevel0&levelId=level1");
    // The history shows the right page on top; the event count adds that it was entered a single
    // time.
    EXPECT_EQ(pagesShown(), before + 1);
}

}  // namespace
