/*
 * Opens the leader board flyout and reads back the labels it shows. LeaderBoardBackendTest fills a
 * cloud with players whose names carry their level counts, so the order of the names shows the
 * ranking. LeaderBoardTest runs without that backend, on cached or absent lists. Opening a board
 * starts a fetch that is answered only when the network settles, and several tests act in the gap
 * between the two.
 */
#include <algorithm>
#include <cstring>

#include "controls/buttons/ToggleButton.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Label.h"
#include "foundation/resources/ResourceLoader.h"
#include "jigsaw/flyouts/LeaderBoardFlyout.h"
#include "jigsaw/progress/Plays.h"
#include "support/Accounts.h"
#include "support/Backend.h"
#include "support/Leaders.h"

namespace {

using namespace support;
using QmApp::Common::Utilities::localized;
using QmApp::JigsawCommon::LeaderBoardFlyout;
using testing::ElementsAre;
using testing::IsEmpty;

// The pointer is not owned by the caller: the board goes once it leaves the scene and the frame's
// objects are released.
LeaderBoardFlyout* openBoard() {
    auto* board = LeaderBoardFlyout::create();
    board->show();
    return board;
}

void toggleView() { tap(find<QmApp::Controls::ToggleButton>()); }

/// The leaders' names as one reads them: down the left column, then down the right.
std::vector<std::string> shownNames() {
    // Only names that begin with "Player " count, which leaves out the player's own row and the
    // scores. The sort key puts false, the left half, before true, and negates y because it grows
    // upwards, so each column reads from the top.
    auto labels = findAll<engine::Label>();
    std::erase_if(labels, [](const engine::Label* label) { return !label->text().starts_with("Player "); });
    std::ranges::sort(labels, {}, [](const engine::Label* label) {
        return std::pair{centreOf(label).x > centreOf(engine::Director::get().runningScene()).x, -centreOf(label).y};
    });
    std::vector<std::string> names;
    for (const engine::Label* label : labels) names.push_back(label->text().substr(std::strlen("Player ")));
    return names;
}

class LeaderBoardBackendTest : public AppTest {
protected:
    void SetUp() override {
        // The levels are out of order so that a board which merely keeps the cloud's order fails.
        // The guest has 64 levels and would lead the global list if guests were not left out.
        for (const int levels : {5, 21, 1, 12, 9, 3, 11, 7, 2, 10, 4}) {
            const std::string id = std::to_string(levels);
            backend.add(accountRecord(id, "Player " + id, levels));
        }
        auto guest = accountRecord("guest", "Player who is a guest", 64);
        guest.accountType = "guest";
        backend.add(guest);

        options.environment = backend.environment();
        accounts.emplace(options);
        boot();
    }

    Backend backend;
    std::optional<Accounts> accounts;
};

// Nine of the eleven players fit, so 2 and 1 drop off. The order is by number: sorted as text, 9
// would come first. A friend without a record gets no row.
TEST_F(LeaderBoardBackendTest, BothBoardsRankByScore) {
    accounts->setFriends({"3", "1", "12", "never-played"});
    accounts->logIn("me");
    openBoard();
    settleNetwork();
    EXPECT_THAT(shownNames(), ElementsAre("21", "12", "11", "10", "9", "7", "5", "4", "3"));
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"2100", "21"}));

    toggleView();
    settleNetwork();
    EXPECT_THAT(shownNames(), ElementsAre("12", "3", "1"));
}

// The second look comes before the network settles, so the names can only be from the earlier
// fetch. The wrong key then makes the new fetch fail, which must not clear them. The size of 9
// rules out that empty lists were compared.
TEST_F(LeaderBoardBackendTest, TheLastListShowsAtOnceAndOutlastsAFailure) {
    openBoard();
    settleNetwork();
    const auto fetched = shownNames();
    pressBack();
    advance(1);

    setenv("TESSIVO_CLOUD_REST_KEY", "wrong", 1);
    openBoard();
    EXPECT_EQ(shownNames(), fetched);
    settleNetwork();
    EXPECT_EQ(shownNames(), fetched);
    EXPECT_THAT(fetched, testing::SizeIs(9));
}

// Toggling before the network settles leaves the global list's answer under way while the friends'
// view is open. Filling the rows from it would put strangers where the login prompt belongs.
TEST_F(LeaderBoardBackendTest, AnAnswerForAViewThatWasLeftShowsNothing) {
    openBoard()->toggleLeadersView();
    settleNetwork();
    EXPECT_THAT(shownNames(), IsEmpty());
    EXPECT_TRUE(findText(localized("text_login_using_facebook")));
}

using LeaderBoardTest = BootedAppTest;

// The lists are matched whole, so a stray row fails as well. Two wins give the player 200 points.
// The second view needs no settling, because without a login there is nothing to ask for.
TEST_F(LeaderBoardTest, OfflineEachViewSaysWhatItLacks) {
    winLevels(2);
    openBoard();
    settleNetwork();
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("You", "200", localized("text_connect_to_internet")));
    toggleView();
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("You", "200", localized("text_login_using_facebook")));
}

// text() keeps the full name while shownLines() holds what was drawn, so the labels are found by
// the one and checked by the other. The long name is cached twice, hence two labels.
TEST_F(LeaderBoardTest, ANameOfAnyLengthIsCutShortToStayInItsRoom) {
    const std::string name = longestName();
    cacheGlobalLeaders({name, "Mia", "Tom", name, "Ida"});
    openBoard();
    settleNetwork();

    auto labels = findAll<engine::Label>();
    std::erase_if(labels, [&](const engine::Label* label) { return label->text() != name; });
    ASSERT_THAT(labels, testing::SizeIs(2));
    for (const engine::Label* label : labels) {
        std::string shown;
        for (const std::string& line : label->shownLines()) shown += line;
        // It shrinks a little before it is cut, and no further: each line is as high as one at 0.85 of the size.
        engine::Font smallest = label->font();
        smallest.size *= 0.85f;
        const float smallestLine = engine::Label::create(shown, smallest)->textSize().height;
        // Dividing by the number of lines gives the height of one, which makes labels of one and
        // of several lines comparable.
        EXPECT_FLOAT_EQ(label->textSize().height / static_cast<float>(label->shownLines().size()), smallestLine);
        ASSERT_TRUE(shown.ends_with("\u2026")) << shown;
        const std::string kept = shown.substr(0, shown.size() - std::strlen("\u2026"));
        EXPECT_TRUE(name.starts_with(kept)) << kept;
        // A cut inside a multi-byte character would not survive decoding and encoding unchanged.
        EXPECT_EQ(engine::encodeUtf8(engine::decodeUtf8(kept)), kept);
        EXPECT_LE(label->textSize().width, label->dimensions().width);
        EXPECT_LE(label->textSize().height, label->dimensions().height);
    }
    EXPECT_TRUE(findText("Ida"));
}

// The board must really be gone before the answer comes, or the test would prove nothing, so the
// weak pointer is checked first.
TEST_F(LeaderBoardTest, ABoardThatHasGoneIgnoresItsAnswer) {
    const engine::Weak<LeaderBoardFlyout> board = openBoard();
    board->removeFromParent();
    engine::releaseFrameObjects();
    ASSERT_EQ(board.get(), nullptr);
    settleNetwork();
    EXPECT_THAT(shownTexts(), IsEmpty());
}

}  // namespace
