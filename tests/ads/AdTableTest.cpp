/*
 * Checks how the table of advertisements is read from XML and what it holds for the game. Two
 * tests feed small documents straight to the generator, and the third asks the running manager for
 * the ads that the app's configuration names.
 */
#include <tinyxml2.h>

#include "ads/AdsManager.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/services/AppManager.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Key;
using AdTable = support::BootedAppTest;

// The result of `Parse` is not looked at, so malformed text goes on to the generator, as the test
// of a broken table requires.
AdsManager::AdTable parse(const char* text) {
    tinyxml2::XMLDocument document;
    document.Parse(text);
    return AdsManager::generateAdsMapFromXlf(document);
}

// Only the unit named "a" may survive. The iOS platform, the `other` element, the unit without a
// name or id, and the unit without an ad leave no key. The fourth unit shows that `name` wins over
// `id`, and the last platform that a comma-separated list matches too and adds its ad to the same
// key.
TEST_F(AdTable, GathersThisPlatformsNetworksInDocumentOrder) {
    auto table = parse(R"(<xliff><app>
        <platform id="ios"><ad-unit id="a"><ad><provider>mmedia</provider></ad></ad-unit></platform>
        <platform id="android">
            <!-- a note --><other id="b"><ad/></other><ad-unit><ad/></ad-unit><ad-unit id="none"/>
            <ad-unit name="a" id="b">text<note/><ad>
                <Id>u</Id><appId>p</appId><zoneId>z</zoneId><provider>unity</provider><type>interstitial</type>
                <appSignature>s"</appSignature><height>50</height><width>320</width><probability>7</probability>
            </ad></ad-unit>
        </platform>
        <platform id="kindle,android"><ad-unit id="a"><ad/></ad-unit></platform>
    </app></xliff>)");

    ASSERT_THAT(table, ElementsAre(Key("a")));
    ASSERT_EQ(table["a"].size(), 2u);
    // The quotation mark in the signature has to come out escaped, or the JSON would end its
    // string early.
    EXPECT_EQ(AdsManager::serializeAdsCoreSchema(table["a"][0]),
              R"({"qmAdId":"a","adUnitId":"u","appId":"p","zoneId":"z","provider":"unity","platform":"",)"
              R"("adType":"interstitial","appSignature":"s\"","h":50,"w":320,"probability":7})");
    // An empty `ad` element shows the defaults: a banner, "none" for the zone and the signature,
    // and zero for the numbers.
    EXPECT_EQ(AdsManager::serializeAdsCoreSchema(table["a"][1]),
              R"({"qmAdId":"a","adUnitId":"","appId":"","zoneId":"none","provider":"","platform":"",)"
              R"("adType":"banner","appSignature":"none","h":0,"w":0,"probability":0})");
}

TEST_F(AdTable, ABrokenTableHasNoAds) {
    // The unit itself is complete, but the outer elements are never closed, and that is enough to
    // discard the whole table.
    EXPECT_THAT(parse(R"(<xliff><app><platform id="android"><ad-unit id="a"><ad/></ad-unit>)"), IsEmpty());
    EXPECT_THAT(parse("<xliff/>"), IsEmpty());
}

TEST_F(AdTable, TheShippedTableServesBothAdsOfTheGame) {
    const auto& config = QmApp::Services::AppManager::config();
    for (const auto& adId : {config.getInterstitialAdGamepageId(), config.getVideoAdGamepageId()}) {
        // `Each` also holds for an empty list, so the check that there are ads at all is needed
        // beside it.
        EXPECT_THAT(AdsManager::getInstance().getAdConfig(adId),
                    AllOf(Not(IsEmpty()), Each(Field(&AdsCoreSchema::adType, "interstitial"))));
    }
}

}  // namespace
