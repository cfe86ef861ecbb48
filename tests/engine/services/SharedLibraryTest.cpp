/*
 * Binds functions by name from a library that is present and one that is absent, and checks that
 * problem() names what was missing.
 */
#include <gmock/gmock.h>

#include "engine/core/SharedLibrary.h"

namespace {

using engine::SharedLibrary;
using testing::HasSubstr;
using Ticks = unsigned();

TEST(SharedLibrary, BindsWhatItHasAndNamesWhatIsMissing) {
    SharedLibrary present("libSDL2-2.0.so.0");
    Ticks* ticks = nullptr;
    present.bind(ticks, "SDL_GetTicks");
    EXPECT_NE(ticks, nullptr);
    EXPECT_EQ(present.problem(), "");

    // Starts out non-null so that the check below proves that bind() clears the pointer on
    // failure.
    Ticks* missing = ticks;
    present.bind(missing, "SDL_NoSuchFunction");
    EXPECT_EQ(missing, nullptr);
    EXPECT_THAT(present.problem(), HasSubstr("SDL_NoSuchFunction"));

    SharedLibrary absent("libtessivo-absent.so.1");
    absent.bind(ticks, "SDL_GetTicks");
    EXPECT_EQ(ticks, nullptr);
    EXPECT_THAT(absent.problem(), HasSubstr("libtessivo-absent.so.1"));
}

}  // namespace
