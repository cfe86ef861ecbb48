/*
 * Numbers the kinds of analytics event and gives the type of their details. Instrumentation
 * uploads the name that InstEvent::GetStringFromInstType() finds for a value, not the number, so a
 * new enumerator needs a row in that function's table or it travels as "none".
 */
#pragma once

#include <map>
#include <string>

namespace QmApp::Common {

/// What an analytics event reports.
enum class EventType {
    // Launch and Resume give the events from then on a new session id, a new impression id and a
    // new context.
    Launch = 100,
    Suspend = 102,
    Resume = 103,
    // Only recorded: the session id changes on Launch, on Resume or after a timeout, not because
    // of this event.
    SessionStart = 104,
    SessionEnd = 105,
    // Starts a new impression within the session; without a "context" attribute its context
    // becomes "NA".
    PageIn = 106,
    PageOut = 107,
    Click = 108,
    AppBarClick = 112,
    ShowAppBar = 113,
    LaunchFinished = 114,
    CampaignDataReceived = 115,
    AdsError = 500,
    AdsRefresh = 502,
    AdsEngaged = 503,
    AdsDisengaged = 504,
    AdsClick = 505,
    ShowAd = 506,
    HideAd = 507,
    ShowMsgBar = 800,
    AcceptMsgBar = 801,
    DismissMsgBar = 802,
    AppPlayButton = 900,
    AppScoreButton = 901,
    SectionIn = 902,
    SectionOut = 903,
    SectionSkip = 904,
    ShowScoreboard = 905,
    HideScoreboard = 906,
    QuizStart = 1007,
    QuizComplete = 1008,
    QuizCancelled = 1009,
    QuizSkip = 1010,
    QuizHome = 1011,
    ShowStickerboard = 1101,
    HideStickerboard = 1102,
    ChooseSticker = 1103,
    ShowCorvaneStoryboard = 1105,
    HideCorvaneStoryboard = 1106,
    CorvaneStoryChooseSticker = 1107,
    ShowParentsControl = 1201,
    HideParentsControl = 1202,
    ShowFlyout = 1301,
    HideFlyout = 1302,
    AcceptFlyout = 1303,
    RejectFlyout = 1304,
    Facebook = 1401,
    GameStart = 1501,
    GameEnd = 1502,
    GameAbort = 1503,
    GamePause = 1504,
    GameResume = 1505,
    GameFailed = 1506,
    GameReplay = 1507,
    FacebookLoginInit = 2001,
    FacebookLoginComplete = 2002,
    FacebookLoginAbort = 2003,
    FacebookLoginFailed = 2004,
    ExchangePackPurchased = 2500,
    ExchangePackShown = 2501,
    ExchangePackClick = 2502,
    PromocodeDiamondPackApplied = 2503,
    CorvaneJigsawPromoClicked = 3001,
};

/// Free-form details of an event. "context" and "eventName" fill the event's fields of those names.
using EventAttributes = std::map<std::string, std::string>;

}  // namespace QmApp::Common
