/*
 * Runs scripts/play, and at times the bare jar, as separate processes and judges them from
 * outside: by exit status, standard error, window and the files they leave. Each test gets a home
 * directory of its own and no DISPLAY. A spawned process takes over the environment of that
 * moment, so startDisplay and setenv have to come before the Process they are meant for.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "play/Desktop.h"

namespace fs = std::filesystem;
using support::Process;
using support::Words;
using testing::HasSubstr;

namespace {

class PlayTest : public testing::Test, protected support::Desktop {
protected:
    // The search goes by the pid that was spawned, so scripts/play has to become the game, not
    // start it as a child.
    static std::string windowOf(const Process& game) { return findWindow(game, "getwindowgeometry"); }

    static void expectOneClearLine(const Words& command, int status, const std::string& words) {
        Process game(command);
        EXPECT_EQ(game.wait(), status) << words;
        EXPECT_THAT(game.errors(), testing::AllOf(testing::StartsWith("tessivo: "), HasSubstr(words)));
        // A single newline means that no stack trace or second message comes with the refusal.
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
};

TEST_F(PlayTest, OpensAWindowRefusesASecondCopyAndClosesCleanly) {
    startDisplay();
    Process game(play());
    ASSERT_THAT(windowOf(game), HasSubstr("1366x768")) << game.errors();
    expectOneClearLine(play(), 1, "already running");

    game.signal(SIGTERM);
    // Waits before reading the errors, as errors() gives only what the file holds at that moment.
    EXPECT_EQ(game.wait(), 0);
    EXPECT_EQ(game.errors(), "");
    // Equality, not a mask: any right for the group or for others fails the test.
    EXPECT_EQ(fs::status(home_.path() + "/tessivo").permissions(), fs::perms::owner_all);
}

TEST_F(PlayTest, AKilledGameLeavesNothingOfItsOwnInTmp) {
    startDisplay();
    Process game(play());
    ASSERT_THAT(windowOf(game), HasSubstr("1366x768")) << game.errors();
    // Kept now, because wait() sets the id of the Process to 0.
    const pid_t id = game.id();
    game.signal(SIGKILL);
    EXPECT_EQ(game.wait(), -1);

    // What a VM leaves in /tmp is named after its process: its attach socket, and its statistics below hsperfdata_*.
    const std::regex itsOwn("(^|\\D)" + std::to_string(id) + "(\\D|$)");
    std::vector<std::string> left;
    // Others come and go in /tmp meanwhile.
    const auto namesIn = [](const fs::path& folder) {
        std::vector<std::string> names;
        // With an error code, a folder that vanishes or cannot be read ends the loop and does not
        // throw.
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            names.push_back(entry->path().filename());
        }
        return names;
    };
    for (const std::string& name : namesIn("/tmp")) {
        // For id 412, .java_pid412 matches but 4125 does not, as a non-digit or an end of the name
        // must stand on both sides.
        if (std::regex_search(name, itsOwn)) left.push_back(name);
        if (!name.starts_with("hsperfdata_")) continue;
        for (const std::string& inside : namesIn("/tmp/" + name)) {
            if (std::regex_search(inside, itsOwn)) left.push_back(name + "/" + inside);
        }
    }
    EXPECT_THAT(left, testing::IsEmpty());
}

TEST_F(PlayTest, TheOptionsChooseTheWindowTheLogAndTheDataDirectory) {
    startDisplay();
    // The data home is this same folder, so the default directory and a relative --data-dir can
    // both be checked by relative paths.
    fs::current_path(home_.path());
    const std::pair<Words, std::string> cases[] = {{{"--sandbox"}, "tessivo-sandbox"},
                                                   {{"--sandbox", "--data-dir", "Zoë's saves"}, "Zoë's saves"}};
    // Copies each case, since the options are extended below and the array is const.
    for (auto [options, directory] : cases) {
        options.insert(options.end(), {"--window", "800x480", "--language", "fr", "--verbose"});
        Process game(play(options));
        ASSERT_THAT(windowOf(game), HasSubstr("800x480")) << game.errors();
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.errors(), HasSubstr("Language: fr"));
        EXPECT_TRUE(fs::exists(directory + "/qmtessivo.sqlite")) << directory;
    }
    // Without --sandbox the data goes to tessivo, as the first test shows, so a sandbox run must
    // not create it.
    EXPECT_FALSE(fs::exists("tessivo"));
}

TEST_F(PlayTest, BadOptionsGetOneLineAndHelpGetsTheUsage) {
    const std::pair<Words, std::string> cases[] = {{{"--fly"}, "--fly"},
                                                   {{"--window", "big"}, "1366x768"},
                                                   {{"--window", "0x-5"}, "0x-5"},
                                                   {{"--data-dir", "--verbose"}, "--data-dir needs a value"},
                                                   {{"--language", "../x"}, "--language"}};
    // No display is started here, so options have to be judged before the display is looked for.
    // Status 2 tells a bad option from the other refusals, which give 1.
    for (const auto& [options, words] : cases) expectOneClearLine(play(options), 2, words);

    Process help(play({"--help"}));
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), testing::AllOf(testing::StartsWith("Usage"), HasSubstr("--sandbox")));
    // Neither a refused option nor --help may create a data directory.
    EXPECT_TRUE(fs::is_empty(home_.path()));
}

TEST_F(PlayTest, WithoutADisplayItSaysSoAndHowToGetOneBeforeBuilding) {
    const std::string built = home_.path() + "/built";
    for (const char* tool : {"cmake", "ninja", "node"}) {
        // Each stub leaves the file `built` behind when it is run, so its absence shows that no
        // build was begun.
        const std::string stub = home_.write(std::string("bin/") + tool, "#!/bin/sh\ntouch '" + built + "'\nexit 1\n");
        fs::permissions(stub, fs::perms::owner_all);
    }
    // The stubs come first to hide the real tools; the rest of PATH stays for whatever else the
    // script calls.
    setenv("PATH", (home_.path() + "/bin:" + std::getenv("PATH")).c_str(), 1);
    expectOneClearLine(play(), 1, "xvfb-run");
    EXPECT_FALSE(fs::exists(built));

    // The virtual screen it suggests must hold the whole of the default window.
    Process game(play());
    game.wait();
    std::smatch screen;
    // The match refers into this string, so it needs a name and must outlive the match.
    const std::string errors = game.errors();
    ASSERT_TRUE(std::regex_search(errors, screen, std::regex(R"(-screen 0 (\d+)x(\d+))"))) << errors;
    EXPECT_GE(std::stoi(screen[1]), 1366) << errors;
    EXPECT_GE(std::stoi(screen[2]), 768) << errors;
}

TEST_F(PlayTest, BadSurroundingsGetOneLine) {
    expectOneClearLine(play(), 1, "display");
    setenv("DISPLAY", ":59999", 1);
    expectOneClearLine(play(), 1, "display");
    // A directory cannot be made below a plain file, even by root. DISPLAY is still the dead one,
    // so the data directory has to be checked before the display.
    expectOneClearLine(play({"--data-dir", home_.write("file", "") + "/below"}), 1, "cannot write");

    const fs::path release = support::sourceDirectory() + "/build/release";
    const fs::path copy = home_.path() + "/build/release";
    fs::create_directories(copy);
    // The copy grows one file at a time: the jar alone must miss the library, and with the library
    // it must miss the assets.
    fs::copy(release / "tessivo.jar", copy);
    expectOneClearLine({"java", "-jar", copy / "tessivo.jar"}, 1, "libtessivo.so");
    fs::copy(release / "libtessivo.so", copy);
    expectOneClearLine({"java", "-jar", copy / "tessivo.jar"}, 1, "assets");
}

}  // namespace
