/*
 * Lets the monkey loose on the app once per seed, and checks the record at each score change and
 * the screen as frames go by. The device is chosen before launch, and the ledger opens only after
 * chooseStart, so that the spending done there is not held against the run. The run stops at the
 * frame limit, when the game ends or at the first failure; then the way out and the saved record
 * are checked.
 */
#include <cstdio>
#include <set>

#include "engine/input/Events.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "jigsaw/progress/ScoreManager.h"
#include "soak/FickleWorld.h"
#include "soak/Ledger.h"
#include "soak/Monkey.h"
#include "storyapp/FlyoutBase.h"
#include "support/Levels.h"
#include "support/Player.h"
#include "support/Shopper.h"
#include "support/Voyage.h"

namespace {

using namespace soak;
using namespace support;
using engine::Director;
using QmApp::JigsawCommon::ScoreManager;

constexpr int kFramesARun = 2 * 60 * 60;
constexpr int kFramesBetweenLooks = 20;

class MonkeyTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    void chooseDevice() {
        options.seed = GetParam();
        options.language = dice_.anyOf({"en", "en", "fr", "de", "es", "ru", "ja"});
        options.frameSize = dice_.anyOf<engine::Size>({{1366, 768}, {1024, 768}, {960, 540}, {720, 540}});
    }

    /// A player somewhere along the way, who may be short of anything, on any page.
    void chooseStart() {
        // The + 1 makes both no level won and all levels won possible. Were there 60 levels, seed
        // 64 would give 64 % 61 = 3.
        const int won = GetParam() % (kLandCount * kLevelsPerLand + 1);
        winUpTo(won);
        // The stories watched may lag one behind the lands completed, so a story can still be
        // waiting.
        watchStories(won / kLevelsPerLand - dice_.below(2));
        scores().accountPlayAttemptInGameScore(
            "mlevel0", "level0", false,
            {.nLivesConsumed = dice_.anyOf({0, 0, 62, 63, 64}), .nHintsConsumed = dice_.anyOf({0, 63, 64})});
        scores().deductDiamonds(dice_.anyOf({0, 0, 750, 800}));

        // One start in five stays where launch led, 4 in 15 stop at the map and 8 in 15 go on to a
        // level page.
        if (dice_.oneIn(5)) return;
        openMap();
        if (dice_.oneIn(3)) return;
        // With every level won, won is one past the last index, so it is held to the last level.
        const int level = std::min(won, kLandCount * kLevelsPerLand - 1);
        openPage(levelUri(level / kLevelsPerLand, level % kLevelsPerLand));
    }

    void watchFrame(Ledger& ledger) {
        if (scene() != lastScene_) {
            lastScene_ = scene();
            // The stake has to be set before the play uses its life, or the ledger would count
            // that life as one too many. A new scene marks a new play, so a replay in a fresh
            // scene counts again.
            if (Player::game()) ledger.onPlay();
        }
        // At 20 frames a look, a full run of 7200 frames gets 360 looks; a flyout that comes and
        // goes between two looks is not noted.
        if (++frames_ % kFramesBetweenLooks != 0) return;
        Director::get().recordFrame();
        for (const auto& child : scene()->children()) {
            if (const auto* flyout = dynamic_cast<QmApp::StoryAppCommon::FlyoutBase*>(child.get()))
                met_.insert(flyout->flyoutName());
        }
    }

    /// Whatever state the screen is in, the back key leads home and out. An offer of lives or hints keeps the back
    /// key: a child leaves the one on the map by a tap beside it, and the one that ends a play by its menu button.
    static void expectAWayOut() {
        constexpr int kMostPresses = 15;
        for (int presses = 0; presses < kMostPresses && !Director::get().hasEnded(); ++presses) {
            const std::string offer = openOffer();
            if (offer == "StoryApp.LivesHintsExchangeFlyout") {
                tapOutside();
            } else if (offer == "StoryApp.ConsumableUpdateFlyout") {
                tapButton("game_page_purchase_menu_icon.png");
            } else {
                pressBack();
            }
            advance(1);
        }
        EXPECT_TRUE(Director::get().hasEnded()) << "stuck at " << QmApp::Services::Navigator::getHistory().back();
    }

    /// The name of the offer of lives or hints that is open, if one is.
    static std::string openOffer() {
        for (const auto& child : Director::get().runningScene()->children()) {
            const auto* flyout = dynamic_cast<const QmApp::StoryAppCommon::FlyoutBase*>(child.get());
            // A closing flyout is passed over, so that the next step goes to whatever is left on
            // the screen.
            if (!flyout || flyout->isClosing()) continue;
            if (const std::string& name = flyout->flyoutName();
                name == "StoryApp.LivesHintsExchangeFlyout" || name == "StoryApp.ConsumableUpdateFlyout")
                return name;
        }
        return {};
    }

    static ScoreManager& scores() { return ScoreManager::getInstance(); }

    Dice dice_{static_cast<std::uint32_t>(GetParam())};
    // Held weakly, so watching does not keep a page alive after the app has left it.
    engine::Weak<engine::Scene> lastScene_;
    std::set<std::string> met_;
    int frames_ = 0;
};

TEST_P(MonkeyTest, BreaksNothing) {
    chooseDevice();
    FickleWorld world(options, dice_);
    launch();
    chooseStart();

    Ledger ledger(scores().getGameScore());
    const auto saves = engine::Events::get().on(ScoreManager::Event_ScoreDataChanged,
                                                [&](const engine::Event&) { ledger.check(scores().getGameScore()); });
    const auto watch = beforeEachFrame([&] { watchFrame(ledger); });
    Monkey monkey(dice_);
    int deeds = 0;
    for (; frames_ < kFramesARun && !Director::get().hasEnded() && !HasFailure(); ++deeds) monkey.act();
    expectAWayOut();

    const auto& record = scores().getGameScore();
    // Catches a change made since the last event; if there was none, the record is compared with
    // its equal and passes.
    ledger.check(record);
    const std::string stored = QmApp::Services::AppManager::userSettings().getKey(ScoreManager::stateDbKey);
    EXPECT_EQ(stored, ScoreManager::serializeState(record)) << "a change was not saved";
    size_t packsBought = 0;
    // The prefix fits diamond_pack1 to diamond_pack3 but not the diamond_exchange packs, which are
    // not counted as purchases here.
    for (const auto& [pack, count] : record.diamondPackState)
        packsBought += pack.starts_with("diamond_pack") ? count : 0;
    // An upper bound, not an equality, because a purchase asked for need not go through.
    EXPECT_LE(packsBought, world.host().asked("purchase").size());

    // Each line ends in a number that can be added up over several seeds; met_ is a set, so a
    // flyout counts once per seed however often it was seen.
    std::printf("total seeds 1\ntotal frames %d\ntotal deeds %d\ntotal web_requests %d\ntotal packs_bought %zu\n",
                frames_, deeds, world.requestCount(), packsBought);
    for (const std::string& flyout : met_) std::printf("total seeds_that_met_%s 1\n", flyout.c_str());
}

// Zero stands for no choice and runs the six listed seeds; any other number replays that seed
// alone.
const int kChosenSeed = numberFrom("TESSIVO_SOAK_SEED", 0);
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest,
                         testing::ValuesIn(kChosenSeed ? std::vector{kChosenSeed} : std::vector{1, 8, 21, 34, 43, 64}),
                         testing::PrintToStringParamName());

}  // namespace
