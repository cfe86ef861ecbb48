/*
 * Reads the frame size and the language from the environment when a test is made, before it
 * launches, and either saves or merely records each picture.
 */
#include "screens/ScreenTest.h"

#include <cstdio>
#include <cstdlib>

#include "engine/draw/Canvas.h"

namespace support {
namespace {

std::string setting(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : otherwise;
}

}  // namespace

ScreenTest::ScreenTest() {
    using namespace QmApp::Common;
    engine::Size& frame = options.frameSize;
    EXPECT_EQ(std::sscanf(setting("TESSIVO_SCREENS_FRAME", "1366x768").c_str(), "%fx%f", &frame.width, &frame.height),
              2);
    // At the default 1366x768 the height of 768 is above that of the small set, so the medium set
    // is used.
    options.resources = frame.height > kSmallResource.size.height ? kMediumResource : kSmallResource;
    options.language = setting("TESSIVO_SCREENS_LANGUAGE", "en");
}

void ScreenTest::shoot(const std::string& name) {
    EXPECT_THAT(shownTexts(), testing::Each(testing::Not(testing::StartsWith("#")))) << name;
    const std::string directory = setting("TESSIVO_SCREENS_DIR", "");
    if (directory.empty()) {
        EXPECT_FALSE(engine::Director::get().recordFrame().batches.empty()) << name;
    } else {
        saveScreenshot(directory + "/" + name + ".png");
    }
}

}  // namespace support
