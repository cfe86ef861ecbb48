/*
 * Boots the app in five languages and checks that the leader board and the promo box show
 * translated words on screen.
 */
#include <string>

#include "ads/promo/PromoCode.h"
#include "engine/app/Director.h"
#include "foundation/resources/ResourceLoader.h"
#include "jigsaw/flyouts/LeaderBoardFlyout.h"
#include "support/AppTest.h"

namespace {

using namespace support;
using QmApp::Common::PromoCode;
using QmApp::Common::Utilities::localized;

using FlyoutWords = AppTest;

// The player's own tile and the promo box say their words in the player's language, as the rest of the game does.
TEST_F(FlyoutWords, TheOwnTileAndThePromoBoxSpeakThePlayersLanguage) {
    const char* const languages[] = {"en", "de", "ja", "ar", "tr"};
    const char* const keys[] = {"text_leaderboard_you", "button_text_redeem_promo_code", "text_redeem_promo_code"};
    for (const char* language : languages) {
        // Each language gets a process of its own, so nothing loaded for one can reach the next.
        inOwnProcess([&] {
            options.language = language;
            boot();
            QmApp::JigsawCommon::LeaderBoardFlyout::create()->show();
            engine::Director::get().runningScene()->addChild(PromoCode::create([](auto, auto) { return true; }, {}));
            advance(1);

            // A second loader, fixed to English, supplies the words to compare with while the app
            // runs in another language.
            const QmApp::Common::ResourceLoader english{"en"};
            for (const char* key : keys) {
                const std::string words = localized(key);
                EXPECT_FALSE(words.starts_with("#")) << language << " " << key;
                EXPECT_TRUE(findText(words)) << language << " " << key;
                // English is left out, as its words would equal themselves. Elsewhere a text must
                // both differ from the English and replace it on screen, so a translation that is
                // loaded but not used fails too.
                if (std::string{language} != "en") {
                    EXPECT_NE(words, english.getLocString(key)) << language << " " << key;
                    EXPECT_FALSE(findText(english.getLocString(key))) << language << " " << key;
                }
            }
        });
    }
}

}  // namespace
