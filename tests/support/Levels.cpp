/*
 * Builds level addresses, plants a level in the cache and opens pages through the Navigator.
 */
#include "support/Levels.h"

#include "foundation/json/CSJsonDictionary.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "jigsaw/board/level/LevelData.h"
#include "support/EngineTest.h"

namespace support {

std::string levelUri(int masterLevel, int level) {
    return "appprotocol://scene/?id=StoryApp.JigsawGamePage&mLevelId=mlevel" + std::to_string(masterLevel) +
           "&levelId=level" + std::to_string(level);
}

std::string defineLevel(const std::string& members, int masterLevel) {
    const std::string id = "mlevel" + std::to_string(masterLevel);
    // `members` is spliced in after the level's id and a comma, so it needs at least one member
    // and no comma at its end.
    QmApp::Services::CSJsonDictionary file;
    EXPECT_TRUE(file.initWithDescription(R"({"mLevelId": ")" + id + R"(", "levels": [{"levelId": "level0", )" +
                                         members + "}]}"));
    // Stored under the path of the master level's file, with level0 as its only level. For master
    // level 1 the returned address names mlevel1 and level0.
    QmApp::Services::AppManager::getCache().setObject("json/storyApps/Tessivo/level/Tessivo_" + id + ".json",
                                                      QmApp::JigsawCommon::parseJigsawMasterLevelJson(file));
    return levelUri(masterLevel, 0);
}

void openPage(const std::string& uri) {
    QmApp::Services::Navigator::navigateToUri(uri);
    stepFrame();
}

}  // namespace support
