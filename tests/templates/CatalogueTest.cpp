/*
 * Tests the object and scene catalogues on two small JSON files and one picture of 20 by 30, which
 * SetUp provides before a test asks a store. The tests follow an object from lookup by id, through
 * property queries and text spelled in sprites, to whole scenes and the filters over their
 * objects. Most expected sizes and positions come from the picture's size, so a change to SetUp
 * moves the numbers further down.
 */
#include "foundation/scenes/DomUtils.h"
#include "templates/SampleFiles.h"
#include "templates/catalogues/CatalogueSprites.h"
#include "templates/catalogues/RealWorldObjectMetaInfoStore.h"
#include "templates/catalogues/RealWorldSceneStore.h"

using namespace engine;
using namespace QmApp::Common;
using ObjectStore = QmApp::RealWorld::RealWorldObjectMetaInfoStore;
using SceneStore = QmApp::RealWorld::RealWorldSceneStore;
using testing::ElementsAre;

namespace {

class CatalogueTest : public support::SampleFilesTest {
protected:
    void SetUp() override {
        SampleFilesTest::SetUp();
        addImage("a.png", 20, 30);
        // The two fruit types keep their objects in files of their own, which do not exist yet,
        // while abc lists its objects in place. One fruit name begins with the other, so a lookup
        // has to choose between them.
        addFile("json/RealWorldObjectMetaInfo.json", R"({"typesList": [
            {"name": "fruit", "objectSrc": "file"}, {"name": "fruit_red", "objectSrc": "file"},
            {"name": "abc", "objectList": [{"objectId": "abc_a", "imageUri": "a.png", "color": "red", "h": 50},
                                           {"objectId": "abc_b", "imageUri": "a.png", "color": "red", "w": 1, "h": 1}]}]})");
        // cow_1 names the attribute says twice and gives no size; cow_2 is hidden but has a
        // visible component. Later tests depend on each of these.
        addFile("json/RealWorldScenes.json", R"({"typesList": [{"id": "farm", "w": 200, "h": 100, "objectList": [
            {"objectId": "cow_1", "imgSrc": "a.png", "x": 10, "y": 10, "color": "FF0000", "scale": 2,
             "attributes": [{"name": "says", "value": "baa"}, {"name": "says", "value": "moo"}]},
            {"objectId": "cow_2", "x": 50, "y": 10, "w": 5, "h": 5, "visible": false,
             "components": [{"objectId": "bell", "visible": true}]}]}]})");
    }

    static std::string idsOf(const SceneStore::Objects& objects) {
        std::string ids;
        for (const auto& object : objects) ids += object.objectId + " ";
        return ids;
    }
};

TEST_F(CatalogueTest, LoadsTheTypeWithTheLongestMatchingNameOnDemandAndRetriesAMissingOne) {
    ObjectStore& store = ObjectStore::getInstance();
    // The JSON says 50, but without a width the size counts as missing and the picture's height of
    // 30 is used. abc_b gives both numbers, so one sprite is counted as lacking a size.
    EXPECT_EQ(store.getObject("abc_a")->h, 30);
    EXPECT_EQ(store.getNumberOfSpritesWithoutSize(), 1);
    EXPECT_FALSE(store.getObject("fruit_red_apple"));

    // Only the file for the longer name is added, so the lookup below succeeds only if fruit_red
    // is preferred to fruit and the earlier miss was not remembered.
    addFile(
        "json/objectMeta/fruit_red.json",
        R"({"name": "fruit_red", "objectList": [{"objectId": "fruit_red_apple", "shape": "round", "w": 1, "h": 1}]})");
    EXPECT_EQ(store.getObjectProperty("fruit_red_apple", "shape"), "round");
    EXPECT_EQ(store.getObjectProperty("stone", "shape"), "");
}

TEST_F(CatalogueTest, QueriesObjectsByProperty) {
    const auto objects = ObjectStore::getInstance().getSetClone("abc").value().objects;
    EXPECT_THAT(ObjectStore::getObjectPropertyValueSet(objects, "color"), ElementsAre("red"));
    EXPECT_EQ(ObjectStore::queryObject(objects, "color", "red").value().objectId, "abc_a");
    // The blank property name is skipped. The next two lines show that one differing property is
    // enough to fail, and that an empty list matches nothing, not even an object with itself.
    EXPECT_TRUE(ObjectStore::matchObjectOnProperties(&objects[0], &objects[1], {"", "color"}));
    EXPECT_FALSE(ObjectStore::matchObjectOnProperties(&objects[0], &objects[1], {"color", "objectId"}));
    EXPECT_FALSE(ObjectStore::matchObjectOnProperties(&objects[0], &objects[0], {}));
}

TEST_F(CatalogueTest, SpellsATextAndLeavesOutLettersThatItLacks) {
    const Node* word = Utilities::textToSprite("axb", "abc");
    // Takes the one error that the missing letter x reports.
    EXPECT_EQ(takeErrors().size(), 1u);
    // Each picture of 20 takes 21 in the row, so two letters make 42 and b starts at 21. The x
    // leaves no gap.
    EXPECT_EQ(word->contentSize(), Size(42, 30));
    EXPECT_EQ(word->children().at(1)->position(), Vec2(21, 0));
    // (21, 15) is the middle of the 42 by 30 word.
    EXPECT_EQ(Utilities::overlapImage(word, "abc_a")->position(), Vec2(21, 15));
}

TEST_F(CatalogueTest, BuildsASceneOfItsVisibleObjects) {
    SceneStore& store = SceneStore::getInstance();
    EXPECT_FALSE(store.getSceneSprite("moon"));
    const Node* farm = store.getSceneSprite("farm");
    EXPECT_EQ(farm->contentSize(), Size(200, 100));
    // cow_2 is hidden and gets no node. The assertion guards the index below.
    ASSERT_EQ(farm->children().size(), 1u);
    const Node* cow = farm->children()[0];
    // Of two values for one attribute the later wins, hence moo.
    EXPECT_EQ(DomUtils::getSelector(cow) + DomUtils::getAttribute(cow, "says"), "cow_1moo");
    EXPECT_EQ(cow->color(), kRed);
    // Scaled by 2 the picture is 40 by 60, and it is centred on (10, 10), so it starts at (-10,
    // -20).
    EXPECT_EQ(cow->boundingBox(), Rect(-10, -20, 40, 60));
    // The file marks the bell visible, yet it comes out hidden like the cow_2 it belongs to.
    EXPECT_FALSE(store.getScene("farm")->objectList[1].components.at(0).visible);
}

TEST_F(CatalogueTest, FiltersSceneObjectsByPlaceSizeAndList) {
    SceneStore& store = SceneStore::getInstance();
    const auto all = store.getScene("farm")->objectList;
    // cow_1, whose x equals the rectangle's left edge of 10, is left out; cow_2 at 50 stays.
    EXPECT_EQ(idsOf(store.getSceneWithObjectsInRectange("farm", {10, 0}, 100, 100).value().objectList), "cow_2 ");
    // cow_1 passes with its unscaled 20 by 30, so the scale is not counted and values equal to the
    // limits are allowed.
    EXPECT_EQ(idsOf(store.filterSceneObjectsBySizeAndBoundingRectange(all, {0, 0, 99, 99}, {20, 30}, {20, 30})),
              "cow_1 ");
    EXPECT_EQ(idsOf(store.filterSceneObjectsWithExclusionList(all, {all[0]})), "cow_2 ");
    // The inclusion list does not narrow the result: its objects are added after all the others,
    // and cow_1 appears twice.
    EXPECT_EQ(idsOf(store.filterSceneObjectsWithInclusionList(all, {all[0]})), "cow_1 cow_2 cow_1 ");
    EXPECT_EQ(idsOf(store.getSceneObjectsMatchingId(*store.getScene("farm"), "_2")), "cow_2 ");
}

}  // namespace
