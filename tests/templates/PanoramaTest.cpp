/*
 * Opens panorama pages against a local server and a handful of written asset files, then checks
 * their layout, scrolling and downloads. The shipped description supplies the first visit, while
 * the server's reply is fetched alongside and kept for later ones. Helpers look nodes up in the
 * current scene, so a page has to be open before items() or fling() is used.
 */
#include "controls/ProtocolHandler.h"
#include "engine/scene/ParallaxNode.h"
#include "support/LoopbackServer.h"
#include "templates/SampleFiles.h"
#include "templates/panorama/NetworkPanorama.h"

namespace {

using namespace QmApp::Common;
using namespace support;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kRemoteFolder[] = "/app/v1/Resources/json/promotionalPano/";

// Key order and the lack of spaces matter, because one test compares this text with the
// serializer's output character for character. With no items the list is empty but still valid.
std::string description(const std::string& title, int items = 3) {
    std::string text = R"({"version":"1","pageTitle":")" + title + R"(","storeButtonUri":"buy.png","clusterList":[)";
    for (int index = 0; index < items; ++index) {
        text += index ? "," : "";
        text += R"({"id":"a","title":"T","ageGroup":"3+","description":"D","imgUri":"item.png",)"
                R"("targetUri":"appprotocol://sample","clusterType":"app"})";
    }
    return text + "]}";
}

class Panorama : public SampleFilesTest {
protected:
    Panorama() {
        options.frameSize = {1136, 640};
        // Members are constructed before this body runs, so the server already has its address,
        // and the option is set before SetUp() boots the app.
        options.environment["TESSIVO_PANORAMA_HOST"] = server.url();
    }

    void SetUp() override {
        SampleFilesTest::SetUp();
        addImage("item.png", 980, 490);
        for (const char* image :
             {"buy.png", "common/chrome/buttons/left_navigation_button.png",
              "common/promotional_promo/common/age_bubble.png", "common/promotional_promo/round_icons/a_icon.png"}) {
            addImage(image, 40, 40);
        }
        addFile("json/promotionalPano/apps_Android.json", description("Shipped"));
    }

    static NetworkPanorama* open(const std::string& configId = "apps") {
        // Clearing the scene first keeps find() from returning the parallax node of an earlier
        // page.
        scene()->removeAllChildren();
        return show(NetworkPanorama::create("appprotocol://scene/?id=NetworkPano.PromotionPage&configId=" + configId));
    }
    // The items hang under the last child of the parallax node, not under the node itself. The
    // reference is good for as long as that page lives.
    static const auto& items() { return find<engine::ParallaxNode>()->children().back()->children(); }
    static void fling(float fromX, float toX) {
        drag({fromX, 150}, {toX, 150}, 0.1);
        // Four seconds let the glide after the release run out, so the position read next is a
        // resting one.
        advance(4);
    }
    void serve(LoopbackServer::Reply reply) { server.on(kRemoteFolder + std::string{"apps_Android.json"}, reply); }

    LoopbackServer server;
};

TEST_F(Panorama, ItemsStandInARowThatScrollsFromEndToEnd) {
    std::vector<std::string> executed;
    ProtocolHandler::getInstance().registerwithProtocolHandler("sample", [&](auto uri) { executed.push_back(uri); });
    open();
    EXPECT_EQ(items().front()->position(), Vec2(285, 148));
    tap(findImage("buy.png", items().front()));
    advance(0.5);
    EXPECT_THAT(executed, ElementsAre("appprotocol://sample"));

    // The row already rests at its left end, so pulling it right has to leave it at 0.
    fling(100, 400);
    EXPECT_EQ(find<engine::ParallaxNode>()->position(), Vec2(0, 0));
    // The stroke covers 300 points, so at least 211 of the 511 come from the glide after it.
    fling(400, 100);
    EXPECT_EQ(find<engine::ParallaxNode>()->position(), Vec2(-511, 0));
}

TEST_F(Panorama, ItsEndsShowOnACroppedScreenAndAShortOneStaysPut) {
    engine::View::get().setFrameSize({1024, 768});
    // Read after the resize, because the 40 point margins are measured from the edges of what the
    // cropped screen shows.
    const engine::Rect visible = engine::View::get().visibleRect();
    open();
    EXPECT_NEAR(items().front()->worldBoundingBox().minX(), visible.minX() + 40, 1);
    fling(400, 100);
    EXPECT_NEAR(items().back()->worldBoundingBox().maxX(), visible.maxX() - 40, 1);

    addFile("json/promotionalPano/short_Android.json", description("Short", 0));
    open("short");
    // Compared with its own start rather than with 0, as the resting place may depend on the crop.
    const Vec2 start = find<engine::ParallaxNode>()->position();
    fling(400, 100);
    EXPECT_EQ(find<engine::ParallaxNode>()->position(), start);
}

TEST_F(Panorama, AVerticalOneIsFlungFromEndToEndAndNeverSideways) {
    // The hooks are empty because the scrolling needs just a size; at 420 points it is taller than
    // the 320 point view.
    struct Tower : PanoramaBaseLayer {
        Tower() : PanoramaBaseLayer(PanoramaDirection::Vertical) {}
        void getPanoramaMetaData() override {}
        void addChromeElements() override {}
        void createClusterNodesFromMetaData() override {}
        void addClusterNodesToParallexNode() override {}
        engine::Size getPanoramaSize() override { return {568, 420}; }
    };
    show(engine::make<Tower>());
    // The stroke also drifts 50 points to the left, which must not show in x.
    drag({300, 300}, {250, 20}, 0.1);
    advance(4);
    EXPECT_EQ(find<engine::ParallaxNode>()->position(), Vec2(0, -50));
    drag({250, 20}, {300, 300}, 0.1);
    advance(4);
    EXPECT_EQ(find<engine::ParallaxNode>()->position(), Vec2(0, 0));
}

TEST_F(Panorama, ADownloadServesTheNextVisitAndABadOneChangesNothing) {
    serve({.body = description("Fresh", 2)});
    // The Ref keeps the page alive while it is out of the scene between the two visits.
    const engine::Ref<NetworkPanorama> page = open();
    finishHttpRequests();
    EXPECT_NE(findText("Shipped"), nullptr);

    // Set before the page returns, so that a request made by the second visit gets an empty body
    // and cannot be the source of "Fresh".
    serve({.body = ""});
    page->removeFromParent();
    show(page.get());
    EXPECT_EQ(findText("Shipped"), nullptr);
    EXPECT_NE(findText("Fresh"), nullptr);
    // Showing the same page again must replace its content; a second parallax node would mean the
    // old row was left underneath.
    EXPECT_EQ(findAll<engine::ParallaxNode>().size(), 1u);
    EXPECT_EQ(items().size(), 2u);

    // JSON that is no page is as bad as no JSON, now and on the next visit, and so is a page from elsewhere.
    LoopbackServer elsewhere;
    elsewhere.otherwise({.body = description("Elsewhere")});
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.body = ""},
                                               {.status = 301, .headers = {{"Location", elsewhere.url("/")}}},
                                               {.body = "<html>"},
                                               {.status = 500, .body = description("Error")},
                                               {.body = "[]"},
                                               {.body = "{}"},
                                               {.body = R"({"pageTitle":7})"},
                                               {.body = R"({"pageTitle":"Odd","clusterList":7})"},
                                               {.body = R"({"pageTitle":"Odd","clusterList":[1]})"},
                                               {.body = R"({"clusterList":[{"title":[]}]})"}}) {
        serve(reply);
        const NetworkPanoramaHelper helper{"apps"};
        finishHttpRequests();
        // The first check covers the helper that received the bad reply, the second a new helper
        // that starts from what was stored. The 500 reply carries a well-formed description, so
        // its status alone must rule it out.
        EXPECT_EQ(helper.getPanoData()->pageTitle, "Fresh") << reply.body;
        EXPECT_EQ(NetworkPanoramaHelper{"apps"}.getPanoData()->pageTitle, "Fresh") << reply.body;
    }
    // An empty list shows that the redirect was not followed at all.
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
}

TEST_F(Panorama, TheHelperTakesTheDownloadAndWritesItBackUnchanged) {
    serve({.body = description("Fresh")});
    const NetworkPanoramaHelper helper{"apps"};
    // Unlike an open page, which keeps showing what it started with, the helper's own data changes
    // once the download is in.
    finishHttpRequests();
    EXPECT_EQ(NetworkPanoramaHelper::serializePanoData(*helper.getPanoData()), description("Fresh"));
}

TEST_F(Panorama, AConfigIdCannotLeaveItsFolder) {
    // This is the file that "../secret" would reach from the panorama folder if the slash
    // survived; it becomes an underscore instead, giving ".._secret".
    addFile("json/secret_Android.json", description("Secret"));
    open("../secret");
    EXPECT_EQ(findText("Secret"), nullptr);
    EXPECT_NE(findImage("left_navigation_button.png"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("json/promotionalPano/.._secret_Android.json")));

    for (const char* id : {"..%2Fsecret", "..\\secret", "/secret", "a?b#c", "{1}", ""}) NetworkPanoramaHelper{id};
    finishHttpRequests();
    // One request comes from the page opened above and six from the helpers, which are temporaries
    // and gone before their requests finish.
    ASSERT_EQ(server.requests().size(), 7u);
    for (const auto& request : server.requests()) {
        // The class has no slash, backslash, percent sign or question mark, and the star admits
        // the empty id, which asks for "_Android.json".
        EXPECT_THAT(request.target, testing::MatchesRegex(kRemoteFolder + std::string{"[A-Za-z0-9._]*_Android.json"}));
    }
}

}  // namespace
