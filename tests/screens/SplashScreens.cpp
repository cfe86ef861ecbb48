/*
 * Pictures the splash screen, at which launchToSplash() stops.
 */
#include "screens/ScreenTest.h"

using namespace support;

TEST_F(ScreenTest, Splash) {
    launchToSplash();
    shoot("splash");
}
