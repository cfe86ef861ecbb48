/*
 * Checks how level lists, map decorations, stories and products are read from JSON. The fixture
 * boots the app on its built assets; a test then calls `give`, which puts a file into a temporary
 * directory and makes that the asset root, and afterwards asks the helpers for the result. The
 * last test gives no file, so it reads the shipped metadata. Files have to be given before the
 * helper that reads them is asked.
 */
#include "engine/storage/Files.h"
#include "foundation/resources/ResourceLoader.h"
#include "storyapp/metadata/InAppPurchaseHelper.h"
#include "storyapp/metadata/LevelHelper.h"
#include "storyapp/metadata/MapDecorator.h"
#include "storyapp/metadata/StoryGenerator.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::StoryAppCommon;

class MetadataTest : public support::BootedAppTest {
protected:
    /// From now on the assets are only the files given here.
    void give(const std::string& file, const std::string& json) {
        // The loader is created while the asset root is still the one from `boot()`, so whatever
        // it reads on creation comes from the shipped assets. After `setAssetRoot` below it would
        // find just the given files.
        QmApp::Common::ResourceLoader::getInstance();
        assets_.write("json/storyApps/Tessivo/" + file, json);
        engine::Files::get().setAssetRoot(assets_.path());
    }

private:
    // The directory has to outlive the asset root that points into it. GoogleTest builds a new
    // fixture for each test, so files given in one are not seen in another.
    support::TemporaryDirectory assets_;
};

// Two entries share the id "level0" and differ in their `mLevelId`, so a level is known by the
// pair of both ids.
TEST_F(MetadataTest, TheLevelListAnswersWhatComesNext) {
    give("level/LevelMetaInfo.json", R"({"levels":[
        {"levelId":"level0","mLevelId":"mlevel0","levelIndex":"1","x":10,"y":20},
        {"levelId":"story1","mLevelId":"mlevel0","isStoryType":true},
        {"levelId":"level0","mLevelId":"mlevel1","levelIndex":"8","isMilestoneType":true}]})");
    auto& helper = LevelHelper::getInstance();
    const auto& levels = helper.getlevelInfo().levels;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2].completedSpriteUri,
              "sprite://levelBtn?type=completed&isStoryNode=false&isMilestoneNode=true&levelIndex=8");

    EXPECT_EQ(helper.getNextLevelInfo("level0", "mlevel0"), &levels[1]);
    EXPECT_EQ(helper.getNextLevelInfo("level0", "mlevel1"), nullptr);
    EXPECT_EQ(helper.getNextLevelInfo("level5", "mlevel0"), nullptr);
    // An unknown level still gets a number that is not negative, 2 here and 0 for an empty list,
    // so the sign does not tell whether the level was found.
    EXPECT_EQ(helper.getLevelIndex("level5", "mlevel0"), 2);
    EXPECT_EQ(helper.getLevelIndexFromStoryId("story1"), 1);

    // The order of these four checks matters. Between the two questions about "mlevel0" there is
    // just the call for "story1", so that call, when it answers true, is what marks the master
    // level complete.
    EXPECT_FALSE(helper.isLastLevelOfCurrentMasterLevel("level0", "mlevel0"));
    EXPECT_FALSE(helper.isMasterLevelComplete("mlevel0"));
    EXPECT_TRUE(helper.isLastLevelOfCurrentMasterLevel("story1", "mlevel0"));
    EXPECT_TRUE(helper.isMasterLevelComplete("mlevel0"));
}

TEST_F(MetadataTest, DecorationsAndStoriesAreReadWithTheirDefaults) {
    give("DecorativeMeta/MapDecorativeMeta.json",
         R"({"decorativeList":[{"anchorPointY":0,"hDisp":1.5,"animationFrameSet":[{"imgSrc":"a"},{"imgSrc":"b"}]}]})");
    give("story/StoryMetaInfo.json", R"({"storyList":[{"id":"s","storySequence":[{"storySequenceId":"p"}]}]})");
    give("story/StorySequenceMetaInfo.json", R"({"storySequenceList":[{"id":"p","decoratives":[{"zIndex":3}],
        "narratives":[{"isTextNarrative":true,"dialogue":"text_login","delay":2},{"isImageNarrative":true}]}]})");

    // The missing `anchorPointX` becomes 0.5, while the explicit 0 for `anchorPointY` is kept and
    // not taken for a missing value.
    const auto& decoration = MapDecorator::getInstance().getMapDecoratives().decorativeList.at(0);
    EXPECT_THAT((std::vector{decoration.anchorPointX, decoration.anchorPointY, decoration.hDisp}),
                testing::ElementsAre(0.5f, 0, 1.5f));
    EXPECT_THAT(decoration.animationFrameSet, testing::ElementsAre("a", "b"));

    const auto& stories = StoryGenerator::getInstance();
    EXPECT_EQ(stories.getStoryMetaInfo("p"), nullptr);
    const auto* page = stories.getStorySequenceMetaInfo(stories.getStoryMetaInfo("s")->storySequence.at(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->decoratives.at(0).zIndex, 3);
    EXPECT_EQ(page->narratives.at(0).dialogue, QmApp::Common::Utilities::localized("text_login"));
    EXPECT_EQ(page->narratives.at(0).delay, 2);
    // A missing dialogue stays empty instead of being looked up as a text key.
    EXPECT_EQ(page->narratives.at(1).dialogue, "");
}

TEST_F(MetadataTest, AMissingOrBrokenFileIsAnErrorAndReadsAsEmpty) {
    give("level/LevelMetaInfo.json", R"({"levels":[)");
    EXPECT_EQ(LevelHelper::getInstance().getLevelIndex("level0", "mlevel0"), 0);
    EXPECT_EQ(LevelHelper::getInstance().getNextLevelInfo("level0", "mlevel0"), nullptr);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("LevelMetaInfo.json")));

    // This file was not given at all, whereas the level file above was cut off in the middle.
    EXPECT_THAT(MapDecorator::getInstance().getMapDecoratives().decorativeList, testing::IsEmpty());
    EXPECT_EQ(InAppPurchaseHelper::getInstance().getInAppProductDetails(), nullptr);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("MapDecorativeMeta.json")));
}

TEST_F(MetadataTest, EveryShippedStoryNodeHasItsPagesAndTheStoreItsProducts) {
    const auto& stories = StoryGenerator::getInstance();
    int levelCount = 0;
    for (const LevelInfo& level : LevelHelper::getInstance().getlevelInfo().levels) {
        levelCount += !level.isStoryType;
        if (!level.isStoryType) continue;
        const auto* story = stories.getStoryMetaInfo(level.levelId);
        // An assertion, because the story is dereferenced in the next line.
        ASSERT_NE(story, nullptr) << level.levelId;
        for (const auto& pageId : story->storySequence) EXPECT_NE(stories.getStorySequenceMetaInfo(pageId), nullptr);
    }
    EXPECT_EQ(levelCount, 64);
    ASSERT_NE(InAppPurchaseHelper::getInstance().getInAppProductDetails(), nullptr);
    EXPECT_THAT(InAppPurchaseHelper::getInstance().getInAppProductDetails()->inAppProducts, testing::SizeIs(3));
}

}  // namespace
