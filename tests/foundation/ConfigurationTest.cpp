/*
 * Checks where settings and identities come from: the XML file among the assets, the environment,
 * and the stored user settings. The Config tests build a small file around the elements they need
 * and load it into a ConfigurationApp of their own. The Identity tests set their options first and
 * then boot().
 */
#include <cstdlib>

#include "engine/storage/Files.h"
#include "foundation/config/Configuration.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Identity.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using QmApp::Services::AppManager;
using Config = support::BootedAppTest;
using Identity = support::AppTest;

// The directory object is destroyed on return, so the result can rely only on what initialize()
// has read. The asset root still names that directory afterwards.
ConfigurationApp configured(const std::string& platforms) {
    const support::TemporaryDirectory assets;
    assets.write("config/Tessivo.xlf", "<xliff><app id='a'>" + platforms + "</app></xliff>");
    engine::Files::get().setAssetRoot(assets.path());
    ConfigurationApp config;
    config.initialize();
    return config;
}

ConfigurationApp withCustom(const std::string& elements) {
    return configured("<platform id='Android'><custom>" + elements + "</custom></platform>");
}

TEST_F(Config, ReadsTheFirstEntryOfThisPlatform) {
    // Of the two Android platforms the first counts, but within it the last appWebUri wins, with
    // its entity decoded. The iOS entry before them is skipped.
    const auto config = configured(R"(
        <platform id="iOS"><appStoreIdentifier>other</appStoreIdentifier></platform>
        <platform id="Android"><appStoreIdentifier>ours</appStoreIdentifier>
            <custom><appWebUri>first</appWebUri><!-- note --><appWebUri>a&amp;b</appWebUri></custom></platform>
        <platform id="Android"><appStoreIdentifier>late</appStoreIdentifier></platform>)");
    EXPECT_EQ(config.getAppStoreIdentifier(), "ours");
    EXPECT_EQ(config.getAppWebUri(), "a&b");

    for (const char* platforms : {"", "<platform/>", "<platform id='Android'/>", "<broken"}) {
        EXPECT_EQ(configured(platforms).getAppStoreIdentifier(), "");
    }
    // Only "<broken" is an error. A missing platform, or one without an id or content, quietly
    // gives empty values.
    EXPECT_EQ(takeErrors().size(), 1u);
    // An empty element gives the default of 5, while text that is no number gives 0.
    for (const auto& [text, count] : {std::pair<std::string, int>{"2", 2}, {"", 5}, {"many", 0}}) {
        EXPECT_EQ(withCustom("<scoreboardAdSkipCount>" + text + "</scoreboardAdSkipCount>").getScoreboardAdSkipCount(),
                  count);
    }
}

TEST_F(Config, TheEnvironmentOverridesAnAddress) {
    const auto config = withCustom("<cloudUrl>http://shipped</cloudUrl>");
    // Cleared first in case the variable is set where the tests run. The same object gives both
    // answers below, so the getter looks at the environment on each call.
    unsetenv("TESSIVO_CLOUD_URL");
    EXPECT_EQ(config.getCloudUrl(), "http://shipped");
    setenv("TESSIVO_CLOUD_URL", "http://local", 1);
    EXPECT_EQ(config.getCloudUrl(), "http://local");
}

TEST_F(Config, TheShippedOneIsReadyForRelease) {
    EXPECT_EQ(AppManager::config().getAppStoreIdentifier(), "com.quillmoor.tessivoapp");
    // Zero is the good result here, despite the name. A configuration with nothing filled in gives
    // 3.
    EXPECT_EQ(AppManager::config().isReadyToShip(), 0);
    EXPECT_EQ(ConfigurationBase{}.isReadyToShip(), 3);
}

TEST_F(Identity, IdsAreKeptUntilRenewed) {
    boot();
    const std::string guest = Utilities::getGuestId();
    EXPECT_THAT(guest, testing::MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_EQ(Utilities::getGuestId(), guest);
    EXPECT_NE(Utilities::getUserId(), guest);
    EXPECT_EQ(AppManager::userSettings().getKey("Tessivo.userGuid"), Utilities::getUserId());

    const std::string name = Utilities::getGuestName();
    EXPECT_NE(Utilities::getGuestId(true), guest);
    // The name is derived from the guest id but then kept, so renewing the id does not rename the
    // guest.
    EXPECT_EQ(Utilities::getGuestName(), name);
}

TEST_F(Identity, TheGuestNameIsAHashOfTheGuestId) {
    // A fixed id makes the expected number repeatable, since a fresh one would give another name
    // in each run.
    options.userSettings = {{"Tessivo.guestId", "a guest"}};
    boot();
    EXPECT_EQ(Utilities::getGuestName(), "Guest36568");
}

TEST_F(Identity, AUserIdCannotChangeThePictureAddress) {
    options.environment = {{"TESSIVO_PICTURE_URL", "https://pictures"}};
    boot();
    // The slash, braces and question mark are escaped, so the id stays one path segment, cannot
    // start the query, and its "{1}" cannot pass for a placeholder of Utilities::format().
    EXPECT_EQ(Utilities::getFacebookImageUri("../{1}?", 50, 60),
              "https://pictures/..%2F%7B1%7D%3F/picture?width=50&height=60&followRedirects=true");
    // Dot segments are resolved away, whatever the encoding, so these ids have no picture.
    for (const char* id : {".", "..", ""}) EXPECT_EQ(Utilities::getFacebookImageUri(id, 50, 60), "") << id;
}

}  // namespace
