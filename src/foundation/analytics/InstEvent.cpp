/*
 * Translates event types into the text names under which they are logged, stored and uploaded. One
 * table holds the pairs, and GetStringFromInstType() searches it; Instrumentation::record() puts
 * the result in an event's eventType, and in its eventName too when the attributes give none.
 */
#include "foundation/analytics/InstEvent.h"

#include <utility>

namespace QmApp::Common {
namespace {

// Every enumerator of EventType has a row, and the compiler does not check this, so a new one must
// be added by hand. The names cannot be derived from the enumerators: the usual form keeps the
// inner capitals, as in "appBarClick", but "pagein", "pageout" and the three section names are all
// lower case, and "corvaneStory_chooseSticker" has an underscore. Changing a name here changes
// what new events carry, while events already in the stored backlog keep the old one.
constexpr std::pair<EventType, const char*> kEventNames[] = {
    {EventType::Launch, "launch"},
    {EventType::Suspend, "suspend"},
    {EventType::Resume, "resume"},
    {EventType::SessionStart, "sessionStart"},
    {EventType::SessionEnd, "sessionEnd"},
    {EventType::PageIn, "pagein"},
    {EventType::PageOut, "pageout"},
    {EventType::Click, "click"},
    {EventType::AppBarClick, "appBarClick"},
    {EventType::ShowAppBar, "showAppBar"},
    {EventType::LaunchFinished, "launchFinished"},
    {EventType::CampaignDataReceived, "campaignDataReceived"},
    {EventType::AdsError, "adsError"},
    {EventType::AdsRefresh, "adsRefresh"},
    {EventType::AdsEngaged, "adsEngaged"},
    {EventType::AdsDisengaged, "adsDisengaged"},
    {EventType::AdsClick, "adsClick"},
    {EventType::ShowAd, "showAd"},
    {EventType::HideAd, "hideAd"},
    {EventType::ShowMsgBar, "showMsgBar"},
    {EventType::AcceptMsgBar, "acceptMsgBar"},
    {EventType::DismissMsgBar, "dismissMsgBar"},
    {EventType::AppPlayButton, "appPlayButton"},
    {EventType::AppScoreButton, "appScoreButton"},
    {EventType::SectionIn, "sectionin"},
    {EventType::SectionOut, "sectionout"},
    {EventType::SectionSkip, "sectionskip"},
    {EventType::ShowScoreboard, "showScoreboard"},
    {EventType::HideScoreboard, "hideScoreboard"},
    {EventType::QuizStart, "quizStart"},
    {EventType::QuizComplete, "quizComplete"},
    {EventType::QuizCancelled, "quizCancelled"},
    {EventType::QuizSkip, "quizSkip"},
    {EventType::QuizHome, "quizHome"},
    {EventType::ShowStickerboard, "showStickerboard"},
    {EventType::HideStickerboard, "hideStickerboard"},
    {EventType::ChooseSticker, "chooseSticker"},
    {EventType::ShowCorvaneStoryboard, "showCorvaneStoryboard"},
    {EventType::HideCorvaneStoryboard, "hideCorvaneStoryboard"},
    {EventType::CorvaneStoryChooseSticker, "corvaneStory_chooseSticker"},
    {EventType::ShowParentsControl, "showParentsControl"},
    {EventType::HideParentsControl, "hideParentsControl"},
    {EventType::ShowFlyout, "showFlyout"},
    {EventType::HideFlyout, "hideFlyout"},
    {EventType::AcceptFlyout, "acceptFlyout"},
    {EventType::RejectFlyout, "rejectFlyout"},
    {EventType::Facebook, "facebook"},
    {EventType::GameStart, "gameStart"},
    {EventType::GameEnd, "gameEnd"},
    {EventType::GameAbort, "gameAbort"},
    {EventType::GamePause, "gamePause"},
    {EventType::GameResume, "gameResume"},
    {EventType::GameFailed, "gameFailed"},
    {EventType::GameReplay, "gameReplay"},
    {EventType::FacebookLoginInit, "facebookLoginInit"},
    {EventType::FacebookLoginComplete, "facebookLoginComplete"},
    {EventType::FacebookLoginAbort, "facebookLoginAbort"},
    {EventType::FacebookLoginFailed, "facebookLoginFailed"},
    {EventType::ExchangePackPurchased, "exchangePackPurchased"},
    {EventType::ExchangePackShown, "exchangePackShown"},
    {EventType::ExchangePackClick, "exchangePackClick"},
    {EventType::PromocodeDiamondPackApplied, "promocodeDiamondPackApplied"},
    {EventType::CorvaneJigsawPromoClicked, "corvaneJigsawPromoClicked"},
};

}  // namespace

// Scans the rows in order and returns the first match as a new string, so PageIn gives "pagein". A
// value without a row, such as one cast from 101, falls through to "none" instead of failing.
std::string InstEvent::GetStringFromInstType(EventType type) {
    for (const auto& [known, name] : kEventNames) {
        if (known == type) return name;
    }
    return "none";
}

}  // namespace QmApp::Common
