/*
 * Boots the app with a stub for the map page, so that leaving the game is merely noted in
 * mapVisits, and supplies the helpers that open a level, tap buttons and read back sounds and
 * failures.
 */
#include "jigsaw/GameTest.h"

#include "engine/audio/Audio.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/resources/ResourceLoader.h"

namespace support {

using namespace QmApp;

void GameTest::SetUp() {
    boot();
    Common::BigFactory::getInstance().registerwithFactory("StoryApp.MapPage", [this](auto&, const std::string& uri) {
        mapVisits.push_back(uri);
        return engine::Scene::create();
    });
}

void GameTest::start(const std::string& grid, const std::string& members) {
    // For "4x3" the level body becomes "gridId": "grid_4x3_a", followed by a comma and the extra
    // members if there are any.
    openPage(defineLevel(R"("gridId": "grid_)" + grid + R"(_a")" + (members.empty() ? "" : ", " + members)));
    // A failed assertion ends this helper but not the test that called it.
    ASSERT_TRUE(player.startPlay());
}

GameTest::Holes GameTest::holesWith(JigsawCommon::FeatureKind kind) {
    return board().pendingHolesWhere([kind](const Hole& hole) { return hole.hasFeature(kind); });
}

void GameTest::click(const std::string& image) {
    const engine::Node* button = findImage(image);
    ASSERT_TRUE(button) << image;
    tap(button);
    advance(0.25);
}

std::size_t GameTest::timesHeard(const std::string& audioId) {
    return engine::Audio::get().silent().timesPlayed(Common::ResourceLoader::getInstance().getAudio(audioId));
}

std::string GameTest::failureShown() {
    for (const std::string name : {"timer", "move", "score", "timebomb", "mine"}) {
        if (findImage("level_failed_flyout_element_" + name + ".png")) return name;
    }
    return {};
}

}  // namespace support
