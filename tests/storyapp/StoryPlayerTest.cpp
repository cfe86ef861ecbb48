/*
 * Plays small stories through `StorySequenceLayer` and drives them as a player does, with taps,
 * the back key and passing time. `SetUp` writes the pages and stories before the app boots, and
 * `play` shows one story and counts its completions. The tests then judge by what is on the scene,
 * by that count and by the mark left in the user settings.
 */
#include "engine/scene/Label.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Input.h"
#include "foundation/util/Text.h"
#include "storyapp/OwnMetadataTest.h"
#include "storyapp/story/StorySequenceLayer.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using namespace QmApp::StoryAppCommon;
namespace Utilities = QmApp::Common::Utilities;
using testing::ElementsAre;
using testing::IsEmpty;

// A text without a translation shows as "#" and its key. The second page's picture leaves room to tap beside it.
constexpr char kPages[] = R"({"storySequenceList": [
    {"id": "timed", "bgImgUri": "$/story/story0_page0.png",
     "decoratives": [{"imgUri": "$/story/caption.png", "x": 284, "y": 280, "zIndex": 2}],
     "narratives": [
        {"isTextNarrative": true, "dialogue": "one", "delay": 1, "transitionType": "SpriteFadeIn"},
        {"isImageNarrative": true, "imgUri": "$/chrome/decorative/bird_home.png", "x": 300, "y": 100, "delay": 2,
         "transitionType": "SpriteFlyFadeIn_Left"},
        {"isTextNarrative": true, "dialogue": "three", "delay": 3, "transitionType": "SpriteFadeIn"}]},
    {"id": "small", "bgImgUri": "$/backgrounds/flyouts/map_page_scoreboard_locked_background.png"},
    {"id": "plain", "bgImgUri": "$/story/story0_page1.png"},
    {"id": "badEffect", "bgImgUri": "$/story/story0_page1.png", "narratives": [
        {"isTextNarrative": true, "dialogue": "one", "transitionType": "Spin"},
        {"isTextNarrative": true, "dialogue": "two", "transitionType": "SpriteFadeIn"}]},
    {"id": "badKind", "bgImgUri": "$/story/story0_page1.png", "narratives": [
        {"dialogue": "one", "transitionType": "SpriteFadeIn"},
        {"isTextNarrative": true, "dialogue": "two", "transitionType": "SpriteFadeIn"}]}]})";

// "tale" has two good pages to leaf through. "faulty" names "lost", which is no page in `kPages`,
// between two pages whose first narrative is wrong. "empty" has no sequence at all.
constexpr char kStories[] = R"({"storyList": [
    {"id": "tale", "storySequence": [{"storySequenceId": "timed"}, {"storySequenceId": "plain"}]},
    {"id": "small", "storySequence": [{"storySequenceId": "small"}]},
    {"id": "faulty", "storySequence": [{"storySequenceId": "badEffect"}, {"storySequenceId": "lost"},
                                       {"storySequenceId": "badKind"}]},
    {"id": "empty"}]})";

class StoryPlayerTest : public OwnMetadataTest {
protected:
    void SetUp() override {
        writeMetadata("story/StoryMetaInfo.json", kStories);
        // The "$" in `kPages` is short for the app's image folder and has to be filled in before
        // the file is written.
        writeMetadata("story/StorySequenceMetaInfo.json", Utilities::strReplace(kPages, "$", "StoryApps/Tessivo"));
        boot();
    }

    // The callback is set after the layer is shown. Even a story without pages has to complete
    // later than that, or its completion would not be counted.
    void play(const std::string& storyId) {
        show(StorySequenceLayer::create(storyId))->setOnCompleteCallback([this] { ++completions_; });
    }

    // The wait lets the old page go: the leafing test expects exactly one flyout after it.
    static void leaf(const std::string& button) {
        tapButton(button + "_button.png");
        advance(0.6);
    }

    // The mark is stored under the story's own id; it reads as "" until the story is completed.
    static std::string markOf(const std::string& storyId) {
        return QmApp::Services::AppManager::userSettings().getKey(storyId);
    }

    int completions_ = 0;
};

// Counted from `play`, the looks are at 0.4, 1.4, 1.6, 3.4 and 3.6 seconds. "one" starts about
// half a second in, the bird follows 1 second later, and "three" 2 seconds after the bird. So a
// narrative's `delay` is the time until its successor, not the wait before itself.
TEST_F(StoryPlayerTest, NarrativesComeInTurnEachAfterTheDelayOfTheOneBefore) {
    play("tale");
    advance(0.4);
    EXPECT_TRUE(findImage("caption.png"));
    EXPECT_THAT(shownTexts(), IsEmpty());
    advance(1);
    EXPECT_THAT(shownTexts(), ElementsAre("#one"));
    EXPECT_FALSE(findImage("bird_home.png"));
    advance(0.2);
    ASSERT_TRUE(findImage("bird_home.png"));
    // Caught in flight: the bird comes in from the left and has not yet reached its x of 300.
    EXPECT_LT(findImage("bird_home.png")->position().x, 300);
    advance(1.8);
    EXPECT_EQ(findImage("bird_home.png")->position(), engine::Vec2(300, 100));
    EXPECT_THAT(shownTexts(), ElementsAre("#one"));
    advance(0.2);
    EXPECT_THAT(shownTexts(), ElementsAre("#one", "#three"));
}

TEST_F(StoryPlayerTest, LeafsBothWaysAndCompletesOnceHoweverOftenTheLastButtonIsTapped) {
    int pageBackKeys = 0;
    // Registered before the story opens, this listener stands for the page below. It has to
    // receive the back key again once the story is gone.
    const auto pageListener = Utilities::addBackKeyListeners(scene(), [&] { ++pageBackKeys; });
    play("tale");
    for (const auto& [button, picture] :
         {std::pair{"right", "page1.png"}, {"left", "page0.png"}, {"right", "page1.png"}}) {
        leaf(button);
        EXPECT_EQ(findAll<StoryFlyout>().size(), 1u);
        EXPECT_TRUE(findImage(picture));
    }
    EXPECT_EQ(markOf("tale"), "");

    // The position is taken once, because the button may be gone by the later taps. Four taps 0.22
    // seconds apart reach into the closing of the story, and still just one may count.
    const engine::Vec2 next = centreOf(findImage("right_button.png"));
    for (int taps = 0; taps < 4; ++taps) {
        tap(next);
        advance(0.22);
    }
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(markOf("tale"), "complete");
    EXPECT_FALSE(find<StorySequenceLayer>());
    pressBack();
    EXPECT_EQ(pageBackKeys, 1);
}

TEST_F(StoryPlayerTest, EveryWayOfAbandoningAStoryRemovesAllOfItAndMarksNothing) {
    // The third case presses back with no time passing after the tap, so the story is abandoned
    // while a page is being turned. The last one taps beside the picture, which is possible on the
    // small page.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"tale", [] { leaf("left"); }},
        {"tale", [] { pressBack(); }},
        {"tale", [] { tapButton("right_button.png"), pressBack(); }},
        {"small",
         [] {
             tap({20, 160});
         }},
    };
    for (const auto& [storyId, abandon] : cases) {
        play(storyId);
        advance(0.6);
        abandon();
        EXPECT_FALSE(find<StorySequenceLayer>());
        // The extra second gives a late completion the chance to show itself before the mark is
        // read.
        advance(1);
        EXPECT_EQ(markOf(storyId), "");
    }
    EXPECT_EQ(completions_, 0);
}

TEST_F(StoryPlayerTest, AFaultyNarrativeEndsItsPagesNarrativesAndAMissingPageIsSkipped) {
    play("faulty");
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("lost")));
    // Two pages remain once "lost" is skipped. On both, the second narrative is well formed but
    // stays hidden, because the one before it has an unknown effect or no kind.
    for (int page = 0; page < 2; ++page) {
        advance(2);
        EXPECT_THAT(shownTexts(), IsEmpty());
        leaf("right");
    }
    EXPECT_EQ(completions_, 1);
}

TEST_F(StoryPlayerTest, AStoryWithoutPagesCountsAsWatched) {
    for (const char* storyId : {"empty", "unknown"}) {
        play(storyId);
        advance(0.6);
        EXPECT_EQ(markOf(storyId), "complete");
        EXPECT_FALSE(find<StorySequenceLayer>());
    }
    EXPECT_EQ(completions_, 2);
    // Both stories count as watched, but just the one that is not in the list is reported; an
    // empty story is no error.
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("unknown")));
}

}  // namespace
