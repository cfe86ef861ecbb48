/*
 * Checks the map page: the state of its level and story nodes, the ring that marks the next one,
 * the ship that travels between them, the header counters and their flyouts, friends' photos and
 * the video ad. The helpers read the state from the images in the scene, so the tests see what a
 * player sees. openMap shows the map at rest, while openMapAfter shows it as on return from a
 * level, with the celebration and the ship's move running over the next three seconds or so.
 */
#include "ads/QmAd.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Text.h"
#include "jigsaw/pages/JigsawHomePageLayer.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/images/SpriteDeck.h"
#include "storyapp/story/StorySequenceLayer.h"
#include "support/Accounts.h"
#include "support/AppTest.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using namespace QmApp::StoryAppCommon;
using engine::Node;
using engine::Vec2;
using QmApp::JigsawCommon::ScoreManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// The names of the images at and below a node, without folder and ending.
std::vector<std::string> imagesOf(Node* root) {
    std::vector<std::string> names;
    for (const auto* sprite : findAll<engine::Sprite>(root)) {
        const std::string& path = sprite->texture()->path();
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, so a bare name is kept
        // whole. For "chrome/decorative/star_2.png" the name starts at 18 and the dot is at 24,
        // which leaves the 6 letters of "star_2".
        const auto start = path.rfind('/') + 1;
        names.push_back(path.substr(start, path.rfind('.') - start));
    }
    return names;
}

/// "**-" for two stars of three.
std::string starsOf(int level) {
    std::string stars;
    // The stars are siblings of the level node, hence the search from its parent. A level that
    // shows no stars at all gives an empty string, which differs from "---" for a level shown with
    // three empty ones.
    for (const std::string& image : imagesOf(levelNode(level)->parent())) {
        if (image.starts_with("star_")) stars += image == "star_2" ? '*' : '-';
    }
    return stars;
}

// Goes through the nodes in map order, story nodes among them. A node is listed once for each ring
// found, so a ring drawn twice also fails a comparison with a single node.
std::vector<Node*> markedNodes() {
    std::vector<Node*> marked;
    for (Node* node : mapPage()->levelNodes()) {
        for (const std::string& image : imagesOf(node->parent())) {
            if (image == "level_node_decorative_ring") marked.push_back(node);
        }
    }
    return marked;
}

// At rest the ship sits 55 to the left of the node. The position is that of the node's parent,
// since the node itself is placed inside it.
bool shipIsAt(const Node* node) {
    return mapPage()->traveller()->position() == node->parent()->position() - Vec2{55, 0};
}

std::size_t timesPlayed(const char* sound) { return engine::Audio::get().silent().timesPlayed(sound); }

// Looks the layer up anew on every turn, because a tap can end the story and remove it.
void finishStory() {
    while (find<StorySequenceLayer>() && !find<StorySequenceLayer>()->hasEnded()) tapButton("right_button.png");
}

using MapPageTest = BootedAppTest;

TEST_F(MapPageTest, ANewPlayerStartsAtTheFirstLevelAndCannotOpenAStory) {
    openMap();
    EXPECT_EQ(mapPage()->parallaxNode()->position(), Vec2{});
    EXPECT_THAT(markedNodes(), ElementsAre(levelNode(1)));
    EXPECT_TRUE(shipIsAt(levelNode(1)));
    EXPECT_THAT(engine::Audio::get().silent().music().name, testing::HasSubstr("map_page_music"));

    // The first story opens after the eight levels before it, so for a new player the tap must do
    // nothing.
    tap(storyNode(0));
    advance(1);
    EXPECT_FALSE(find<StorySequenceLayer>());
}

TEST_F(MapPageTest, EachNodeShowsItsStateAndTheMapScrollsToTheNextLevel) {
    winUpTo(11);
    // After eight wins the way leads through the first story, so it has to be watched for the map
    // to go on to level 12.
    watchStories(1);
    openMap();
    EXPECT_THAT(imagesOf(levelNode(3)), ElementsAre("level_button_base", "active_number_3", "complete_level_coins"));
    // Numbers are put together from one image per digit, so 12 gives two images. Milestones such
    // as 16 and the last level, 64, have one image of their own instead.
    EXPECT_THAT(imagesOf(levelNode(12)), ElementsAre("level_button_base", "active_number_1", "active_number_2"));
    EXPECT_THAT(imagesOf(levelNode(13)), ElementsAre("level_button_base", "inactive_number_1", "inactive_number_3"));
    EXPECT_THAT(imagesOf(levelNode(16)->parent()), ElementsAre("milestone_glow", "16"));
    EXPECT_THAT(imagesOf(levelNode(64)), ElementsAre("64_inactive"));
    EXPECT_THAT(imagesOf(storyNode(0)->parent()), ElementsAre("story"));
    // Levels 2, 3 and 4 were won with two, three and no stars. Level 12 is open but not yet won,
    // so it shows none, not even empty ones.
    EXPECT_THAT((std::vector{starsOf(2), starsOf(3), starsOf(4), starsOf(12)}), ElementsAre("**-", "***", "---", ""));

    EXPECT_THAT(markedNodes(), ElementsAre(levelNode(12)));
    EXPECT_TRUE(shipIsAt(levelNode(12)));
    // The map scrolls until the next level stands at 30 percent of a width of 568, which is 170.4.
    EXPECT_NEAR(centreOf(levelNode(12)).x, 0.3 * 568, 2);
}

TEST_F(MapPageTest, ALevelWithoutAStoredResultShowsNoStars) {
    // The position counts wins, whichever they are, so a damaged record can pass over a level.
    auto& scores = ScoreManager::getInstance();
    // One win, on the sixth level, puts the position at the second, so the map treats the first as
    // passed although nothing is stored for it. The totals must be recalculated by hand because
    // the flag is set directly.
    scores.registerLevelInGameScore("mlevel0", "level5").isComplete = true;
    scores.recalculateAggregates();
    openMap();
    EXPECT_EQ(starsOf(1), "---");
}

// Follows the show step by step: sparkles between 0.4 and 0.6 seconds, the coins by 1.6, then a
// star every 0.4 and at last the ship's move. Ring and ship start at level 2, although the stored
// progress already points to level 3.
TEST_F(MapPageTest, AWinSparklesPopsItsStarsAndSendsTheShipOn) {
    winUpTo(2);
    openMapAfter(2);
    EXPECT_THAT(markedNodes(), ElementsAre(levelNode(2)));
    EXPECT_TRUE(shipIsAt(levelNode(2)));
    advance(0.4);
    EXPECT_FALSE(find<engine::Particles>());
    advance(0.2);
    EXPECT_TRUE(find<engine::Particles>(levelNode(2)->parent()));

    // A finger that brushes the node must not cut the show short.
    press(centreOf(levelNode(2)));
    slideFinger({500, 150}, 0.1);
    release();
    advance(0.9);
    EXPECT_THAT(markedNodes(), IsEmpty());
    EXPECT_THAT(imagesOf(levelNode(2)), testing::Contains("complete_level_coins"));
    // Level 2 earned two stars, so the third one to appear is an empty one. The ship has to wait
    // until all three are there.
    for (const char* stars : {"*", "**", "**-"}) {
        EXPECT_EQ(starsOf(2), stars);
        EXPECT_TRUE(shipIsAt(levelNode(2)));
        advance(0.4);
    }
    // One sound for each star earned; the empty third makes none. The milestone sound stays out
    // because level 2 is not a milestone.
    EXPECT_EQ(timesPlayed("button_release"), 2u);
    EXPECT_EQ(timesPlayed("milestone_achived"), 0u);
    advance(0.3);
    EXPECT_TRUE(shipIsAt(levelNode(3)));
    EXPECT_THAT(markedNodes(), ElementsAre(levelNode(3)));
}

// After three wins level 2 counts as replayed and level 4 as lost. Neither changes the progress,
// so ring and ship are at level 4 from the start and the node just grows to 1.2 and shrinks back
// to 1 within 1.1 seconds.
TEST_F(MapPageTest, AReplayedOrLostLevelOnlyPulses) {
    winUpTo(3);
    for (const int level : {2, 4}) {
        openMapAfter(level);
        EXPECT_TRUE(shipIsAt(levelNode(4)));
        EXPECT_THAT(markedNodes(), ElementsAre(levelNode(4)));
        advance(0.5);
        EXPECT_NEAR(levelNode(level)->scale(), 1.2, 0.02);
        advance(0.6);
        EXPECT_EQ(levelNode(level)->scale(), 1);
    }
}

TEST_F(MapPageTest, AMilestoneLeadsToItsStoryAndTheStoryToTheNextLand) {
    // Puts the home page into the history first, so that the back key at the end has somewhere to
    // go from the map.
    QmApp::Services::Navigator::navigateToHome();
    winUpTo(8);
    openMapAfter(8);
    advance(3.1);
    EXPECT_EQ(timesPlayed("milestone_achived"), 1u);
    EXPECT_TRUE(findImage("milestone_glow.png", levelNode(8)->parent()));
    ASSERT_TRUE(find<StorySequenceLayer>());

    // Leaving the story early does not count as watching it, so the ring stays on the story and
    // the way to level 9 remains closed.
    pressBack();
    EXPECT_FALSE(ScoreManager::getInstance().isStoryComplete("story0"));
    EXPECT_THAT(markedNodes(), ElementsAre(storyNode(0)));

    // Watching it a second time ends the same way.
    for (int time = 0; time < 2; ++time) {
        tap(storyNode(0));
        advance(0.3);
        ASSERT_TRUE(find<StorySequenceLayer>());
        finishStory();
        EXPECT_TRUE(ScoreManager::getInstance().isStoryComplete("story0"));
        advance(3.1);
        EXPECT_THAT(markedNodes(), ElementsAre(levelNode(9)));
        EXPECT_TRUE(shipIsAt(levelNode(9)));
    }

    // A finished story that still listened for the back key would swallow this press, and the map
    // would stay open.
    pressBack();
    advance(0.1);
    EXPECT_FALSE(mapPage()) << "the finished story kept the back key";
}

// The map opens the story by itself when the ship arrives. A tap during the celebration opens it
// sooner, and the later arrival must not put a second one on top.
TEST_F(MapPageTest, AStoryOpenedAheadOfTheShipPlaysOnce) {
    winUpTo(8);
    openMapAfter(8);
    tap(storyNode(0));
    advance(4);
    EXPECT_EQ(findAll<StorySequenceLayer>().size(), 1u);
}

// With the story watched, the ship must go straight to level 9 whether the map is opened plainly,
// after the milestone or after a replayed level. A tap must still open the story again.
TEST_F(MapPageTest, TheShipPassesAWatchedStory) {
    winUpTo(8);
    watchStories(1);
    // The plus signs turn the lambdas into plain function pointers; as lambdas they would have
    // three different types and could not share one list.
    for (const auto open : {+[] { openMap(); }, +[] { openMapAfter(8); }, +[] { openMapAfter(3); }}) {
        open();
        advance(3.1);
        EXPECT_FALSE(find<StorySequenceLayer>());
        EXPECT_THAT(markedNodes(), ElementsAre(levelNode(9)));
        EXPECT_TRUE(shipIsAt(levelNode(9)));
    }
    tap(storyNode(0));
    advance(0.3);
    EXPECT_TRUE(find<StorySequenceLayer>());
}

// With all 64 levels won and all eight stories watched there is no next node to mark, so no ring
// is shown and the ship rests at the last story, which must be on screen.
TEST_F(MapPageTest, AfterTheEndingTheShipRestsAtTheLastStory) {
    winUpTo(64);
    watchStories(8);
    openMap();
    EXPECT_THAT(markedNodes(), IsEmpty());
    EXPECT_THAT(imagesOf(levelNode(64)), ElementsAre("64_active"));
    EXPECT_TRUE(shipIsAt(storyNode(7)));
    EXPECT_TRUE(isOnScreen(storyNode(7)));
}

TEST_F(MapPageTest, TheNextVisitReturnsToWhereTheMapWasDragged) {
    winUpTo(1);
    openMap();
    press({400, 30});
    slideFinger({150, 30}, 0.5);
    // Read while the finger is still down. The new page must open at this very position.
    const Vec2 dragged = mapPage()->parallaxNode()->position();
    release();
    openMap();
    EXPECT_EQ(mapPage()->parallaxNode()->position(), dragged);
    // Guards the comparison above, which two maps that never moved would also pass. The finger
    // went 250 to the left.
    EXPECT_LT(dragged.x, -250);
}

// The places are tried in order: 55 to the left, 65 below, 55 to the right, 65 above. For the node
// at (40, 150) the left would be at -15, so the ship goes below to 85. At (40, 60) below would be
// at -5 as well, so it goes right to 95.
TEST_F(MapPageTest, TheShipKeepsToTheScreen) {
    openMap();
    const std::pair<Vec2, Vec2> cases[] = {
        {{200, 150}, {145, 150}}, {{40, 150}, {40, 85}}, {{200, 310}, {200, 245}}, {{40, 60}, {95, 60}}};
    for (const auto& [node, ship] : cases) EXPECT_EQ(mapPage()->getTravellerDestination(node), ship) << node.x;

    // A ship 1000 wide fits on neither side, and below is off the screen too, which leaves the
    // place above, 60 + 65 = 125. Once it is also too tall for that, the node's own position is
    // used.
    mapPage()->traveller()->setContentSize({1000, 64});
    EXPECT_EQ(mapPage()->getTravellerDestination({200, 60}), Vec2(200, 125));
    mapPage()->traveller()->setContentSize({1000, 600});
    EXPECT_EQ(mapPage()->getTravellerDestination({200, 60}), Vec2(200, 60));
}

// The header has to change without a new page. Two lives and four hints cost 80 diamonds together,
// so 800 becomes 720 while the 300 points stay.
TEST_F(MapPageTest, TheHeaderFollowsTheWalletWhileThePageLasts) {
    winUpTo(2);
    openMap();
    EXPECT_THAT(shownTexts(), ElementsAre("300", "800", "64", "64"));
    ScoreManager::getInstance().exhangeDiamondsForLives(2);
    ScoreManager::getInstance().exhangeDiamondsForHints(4);
    EXPECT_THAT(shownTexts(), ElementsAre("300", "720", "66", "68"));

    tapButton("left_button.png");
    EXPECT_TRUE(find<QmApp::JigsawCommon::JigsawHomePageLayer>());
    // Changes the wallet after the map has been left. Nothing is compared; the point is that the
    // header no longer reacts, as its labels may be gone.
    ScoreManager::getInstance().addDiamonds(1);
}

TEST_F(MapPageTest, TheCountersOpenTheirFlyoutsAndThoseLeadToTheStore) {
    const auto flyoutNames = [] {
        std::vector<std::string> names;
        for (const auto* flyout : findAll<FlyoutBase>()) names.push_back(flyout->flyoutName());
        return names;
    };
    openMap();
    // The coin counter is for show and opens nothing, unlike the three others.
    tapButton("map_page_coin.png");
    EXPECT_THAT(flyoutNames(), IsEmpty());
    tapButton("map_page_diamond.png");
    EXPECT_THAT(flyoutNames(), ElementsAre("StoryApp.DiamondExchangeFlyout"));

    for (const auto& [icon, title] :
         {std::pair{"map_page_life.png", "text_add_more_lives"}, {"map_page_hint.png", "text_add_more_hints"}}) {
        openMap();
        tapButton(icon);
        advance(0.5);
        EXPECT_TRUE(findText(QmApp::Common::Utilities::localized(title)));
        tapButton("game_page_purchase_cart_icon.png");
        // Straight after the tap there is still a single flyout, and a second later the store has
        // taken its place, so the two are never seen stacked here.
        EXPECT_THAT(flyoutNames(), testing::SizeIs(1));
        advance(1);
        EXPECT_THAT(flyoutNames(), ElementsAre("StoryApp.StoreFlyout"));
    }
}

// Here the back key neither closes the flyout nor leaves the map. The closing flag is checked as
// well, since a flyout on its way out would still be found.
TEST_F(MapPageTest, TheBackKeyLeavesTheLivesAndHintsFlyoutsOpenAndTheMapInPlace) {
    for (const char* icon : {"map_page_life.png", "map_page_hint.png"}) {
        SCOPED_TRACE(icon);
        openMap();
        tapButton(icon);
        advance(0.5);
        pressBack();
        advance(1);
        ASSERT_TRUE(mapPage());
        const auto flyouts = findAll<FlyoutBase>();
        ASSERT_THAT(flyouts, testing::SizeIs(1));
        EXPECT_FALSE(flyouts.front()->isClosing());
    }
}

using MapOnlineTest = AppTest;

TEST_F(MapOnlineTest, ShowsUpToThreeFriendsWithAnAccountAtTheLevelTheyHaveReached) {
    LoopbackServer server;
    // The addresses are set before the app boots, so that its requests go to the local server.
    options.environment = {{"TESSIVO_CLOUD_URL", server.url()},
                           {"TESSIVO_CLOUD_APP_ID", "app"},
                           {"TESSIVO_CLOUD_REST_KEY", "key"},
                           {"TESSIVO_PICTURE_URL", server.url()}};
    Accounts accounts(options);
    boot();
    accounts.logIn("me");

    // Guests have no account and get no photo, so level 1 shows none and level 2 shows just b.
    // Four friends with an account stand at level 10, one more than a node shows.
    const std::tuple<std::string, const char*, int> friends[] = {
        {"a", "guest", 1},     {"b", "facebook", 2},  {"c", "guest", 2},    {"d", "facebook", 10},
        {"e", "facebook", 10}, {"f", "facebook", 10}, {"g", "facebook", 10}};
    std::vector<std::string> ids;
    std::vector<std::string> records;
    for (const auto& [id, accountType, level] : friends) {
        ids.push_back(id);
        // The record counts lands and levels from 0, so level 10 becomes land 1, level 1, with
        // eight levels to a land.
        records.push_back(ScoreManager::serializeState({.userId = id,
                                                        .accountType = accountType,
                                                        .currSubLevel = (level - 1) % kLevelsPerLand,
                                                        .currMasterLevel = (level - 1) / kLevelsPerLand}));
    }
    accounts.setFriends(ids);
    server.on("/1/classes/GameScore",
              {.body = R"({"results":[)" + QmApp::Common::Utilities::convertStringListToString(records, ",") + "]}"});
    openMap();
    advance(0.2);
    Accounts::settle();

    for (const auto& [level, photos] : {std::pair{1, 0u}, {2, 1u}, {10, 3u}}) {
        const auto* deck = find<QmApp::Common::SpriteDeck>(levelNode(level));
        // A node without any photo has no deck at all, which counts as 0.
        EXPECT_EQ(deck ? deck->cards().size() : 0, photos) << level;
    }
}

TEST_F(MapOnlineTest, KeepsAVideoReadyUntilItHasBeenShown) {
    Jvm jvm;
    // The host's answers are set before the boot, because the map asks for the video on its own
    // soon after it opens.
    jvm.answer("adLoad", HostAnswer::Succeed);
    jvm.answer("adShow", HostAnswer::Succeed);
    boot();
    openMap();
    advance(0.5);
    auto* video = find<QmApp::Common::QmAd>();
    ASSERT_TRUE(video && video->isLoaded());
    EXPECT_EQ(video->getAdId(), "QMAdId_Interstitial_Incent");
    // Once shown, the ad's node leaves the scene, so the pointer must not be used after this; the
    // check below searches again.
    video->show();
    advance(0.5);
    EXPECT_FALSE(find<QmApp::Common::QmAd>());
}

}  // namespace
