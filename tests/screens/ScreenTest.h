#pragma once

#include "support/AppTest.h"

namespace support {

/// A test that walks to some screens and takes their picture:
///
///     TEST_F(ScreenTest, Pause) { launch(); ...; shoot("game-pause"); }
///
/// The test suite runs these for their checks alone. `scripts/screens` runs them once for each device, which it
/// describes in the environment:
///
///     TESSIVO_SCREENS_DIR       where the PNG files go
///     TESSIVO_SCREENS_FRAME     such as 1024x768; a frame up to 540 high gets the small set of images
///     TESSIVO_SCREENS_LANGUAGE  such as de
class ScreenTest : public AppTest {
protected:
    ScreenTest();

    /// Writes NAME.png, and fails if a label shows the key of a missing text.
    void shoot(const std::string& name);
};

}  // namespace support
