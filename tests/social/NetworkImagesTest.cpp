/*
 * Checks pictures loaded over HTTP from local servers: how a sprite fits, caches and retries its
 * image, and how a deck arranges several of them. A sprite gets its picture as a child node, so
 * the tests read the number of children as "loaded or not". The fixture's server answers any path
 * without a reply of its own with a red PNG, which lets the tests check drawn pixels by colour.
 */
#include <filesystem>

#include "engine/input/Listeners.h"
#include "engine/net/HttpClient.h"
#include "social/images/NwSprite.h"
#include "social/images/SpriteDeck.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

using namespace QmApp::Common;
using support::settleNetwork;
using testing::ElementsAre;
using Reply = support::LoopbackServer::Reply;

namespace {

constexpr engine::Color kRed{255, 0, 0};

class NetworkImagesTest : public support::BootedAppTest {
protected:
    NetworkImagesTest() {
        // The buffer starts as zeros with three bytes per pixel, so setting every third byte from
        // 0 turns the whole picture red. Being twice as wide as high, it shows whether the
        // proportions are kept.
        engine::Image wide{40, 20, 3, std::vector<std::uint8_t>(40 * 20 * 3)};
        for (size_t red = 0; red < wide.pixels.size(); red += 3) wide.pixels[red] = 255;
        server_.otherwise(Reply{200, wide.encodePng()});
    }

    NwSprite* showImage(const std::string& path) { return show(NwSprite::create(server_.url(path), 30, 30)); }

    support::LoopbackServer server_;
};

TEST_F(NetworkImagesTest, AnImageIsFetchedOnceFittedAndFetchedAgainOnlyIfItsFileIsDamaged) {
    NwSprite* first = showImage("/a");
    first->setPosition({100, 100});
    std::string announced;
    first->listen<engine::EventListener>(first->getNotificationEventName(),
                                         [&](auto& event) { announced = event.template get<NwSpriteEvent>()->uri; });
    settleNetwork();
    EXPECT_EQ(announced, server_.url("/a"));
    // Fitting 40x20 into 30x30 scales by 0.75 to 30x15. Around {100, 100} that covers x from 85 to
    // 115 and y from 92.5 to 107.5, so this point lies inside and the next two just outside.
    EXPECT_EQ(support::drawnColorAt({113, 106}), kRed);
    EXPECT_NE(support::drawnColorAt({117, 100}), kRed);
    EXPECT_NE(support::drawnColorAt({100, 110}), kRed);

    // The second sprite has its picture at once, with no wait for the network, so it must come
    // from the stored file.
    EXPECT_EQ(showImage("/a")->children().size(), 1u);
    EXPECT_TRUE(engine::HttpClient::get().idle());

    // Overwrites the cached file, named after the sprite's short id. The third sprite has to
    // notice that it can't be decoded and download again, which makes two requests in all.
    dataDirectory().write("nw_cached_images/" + first->getShortId() + ".png", "damaged");
    const NwSprite* third = showImage("/a");
    settleNetwork();
    EXPECT_EQ(third->children().size(), 1u);
    EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(NetworkImagesTest, FailedAndAbandonedDownloadsCacheNothingAndFreeTheirSpritesAndSlots) {
    // The body is a valid picture, so the status 404 alone must keep it out of the cache. The next
    // reply is the reverse: status 200 with a body that is no image.
    server_.on("/missing", Reply{404, engine::Image::blank(1, 1).encodePng()});
    server_.on("/page", Reply{200, "<html>"});
    // Weak references let the test see whether a finished download still keeps its sprite alive.
    std::vector<engine::Weak<NwSprite>> sprites;
    for (int i = 0; i < 5; ++i) {
        sprites.push_back(showImage("/missing"));
        // Never added to the scene, so these five are abandoned while their downloads run.
        sprites.push_back(NwSprite::create(server_.url("/page"), 30, 30));
    }
    settleNetwork();
    EXPECT_TRUE(sprites.front()->children().empty());
    EXPECT_TRUE(std::filesystem::is_empty(NwSprite::getLocalDir()));
    scene()->removeAllChildren();
    support::stepFrame();
    for (const auto& sprite : sprites) EXPECT_EQ(sprite.get(), nullptr);

    // All ten slots are free again, and the two sprites beyond them wait their turn.
    for (int i = 0; i < 12; ++i) showImage("/" + std::to_string(i));
    support::finishHttpRequests();
    // Ten requests came from the failed sprites and ten from this batch. A slot not given back by
    // a failure would make the sum smaller.
    EXPECT_EQ(server_.requests().size(), 10u + 10u);
    // Brackets the retry of a waiting sprite: after 1.9 seconds the last one is still empty, and
    // by 2.1 seconds it has asked again.
    support::advance(1.9);
    EXPECT_TRUE(scene()->children().back()->children().empty());
    support::advance(0.2);
    settleNetwork();
    for (const auto& sprite : scene()->children()) EXPECT_EQ(sprite->children().size(), 1u);
}

TEST_F(NetworkImagesTest, APictureFollowsItsRedirectWithoutAKey) {
    support::LoopbackServer store;
    store.otherwise(Reply{200, engine::Image::blank(4, 4).encodePng()});
    server_.on("/7/picture", Reply{302, "", {{"Location", store.url("/kept/7.png")}}});
    const NwSprite* sprite = showImage("/7/picture");
    settleNetwork();
    EXPECT_EQ(sprite->children().size(), 1u);
    ASSERT_EQ(store.requests().size(), 1u);
    // Headers starting with "x-" must not travel to the second server when the redirect is
    // followed.
    EXPECT_THAT(store.requests()[0].headers, testing::Not(testing::Contains(testing::Key(testing::StartsWith("x-")))));
}

TEST_F(NetworkImagesTest, ADeckFansOutOnATapAndStacksAgainByItself) {
    auto* deck = show(SpriteDeck::create());
    deck->setPosition({100, 100});
    // One card each for a network address, a bundled file and an empty string. All three must get
    // a place in the deck.
    for (const std::string& uri : {server_.url("/a"), std::string("fb-default.png"), std::string()}) deck->addUri(uri);
    deck->load();
    settleNetwork();
    // Reads the horizontal positions of the cards: 2 apart when stacked (27, 29, 31) and 52 apart
    // when fanned out (27, 79, 131).
    const auto columns = [&] {
        std::vector<float> xs;
        for (const auto& card : deck->cards()) xs.push_back(card->position().x);
        return xs;
    };
    EXPECT_EQ(support::drawnColorAt({104, 104}), kRed);
    EXPECT_NEAR(deck->cards()[1]->children()[0]->boundingBox().size.width, 49, 0.01);

    // This tap misses the stacked cards, so nothing may move.
    support::tap({130, 100});
    EXPECT_THAT(columns(), ElementsAre(27, 29, 31));
    support::tap(deck);
    // The fan is still open at 2.9 seconds and closed by 3.1, without another tap.
    support::advance(2.9);
    EXPECT_THAT(columns(), ElementsAre(27, 79, 131));
    support::advance(0.2);
    EXPECT_THAT(columns(), ElementsAre(27, 29, 31));

    // Two taps in quick succession must not leave the deck open or shift its cards: after 4
    // seconds the resting positions are the same as before.
    support::tap(deck);
    support::tap(deck);
    support::advance(4);
    EXPECT_THAT(columns(), ElementsAre(27, 29, 31));
}

}  // namespace
