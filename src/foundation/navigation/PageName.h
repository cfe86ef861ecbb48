#pragma once

/// The page names that select a scene in `BigFactory::createScene`.
namespace QmApp::Common::PageName {

inline constexpr char kHomePage[] = "HomePage";
inline constexpr char kQuizPage[] = "QuizPage";
inline constexpr char kQuizPlayground[] = "QuizPlayground";
inline constexpr char kSplashScreen[] = "SplashScreen";
inline constexpr char kStickerBoard[] = "StickerBoard";
inline constexpr char kStoryPage[] = "StoryPage";
inline constexpr char kStoryAppHomePage[] = "StoryAppHomePage";
inline constexpr char kStoryMapPage[] = "StoryMapPage";
inline constexpr char kStorySequencePage[] = "StorySequencePage";
inline constexpr char kJigsawGamePage[] = "StoryApp.JigsawGamePage";
inline constexpr char kItemCollectorPage[] = "StoryApp.ItemCollectorPage";
inline constexpr char kPlanetBuilderPage[] = "StoryApp.PlanetBuilderPage";
inline constexpr char kPanoramaAppHomePage[] = "PanoramaAppHomePage";
inline constexpr char kRhymePage[] = "RhymePage";
inline constexpr char kColorPage[] = "ColorPage";
inline constexpr char kVerticalChartPage[] = "VerticalChartPage";
inline constexpr char kHorizontalChartPage[] = "HorizontalChartPage";
inline constexpr char kNetworkPromotionPage[] = "NetworkPromotionPage";

}  // namespace QmApp::Common::PageName

/// The names of a story app's layers.
namespace QmApp::Common::LayerName {

inline constexpr char kStoryAppHomePageLayer[] = "StoryAppHomePageLayer";
inline constexpr char kStoryMapLayer[] = "StoryMapLayer";
inline constexpr char kStorySequenceLayer[] = "StorySequenceLayer";
inline constexpr char kLeaderBoardLayer[] = "LeaderBoardLayer";
inline constexpr char kScoreBoardLayer[] = "ScoreBoardLayer";
inline constexpr char kStoreLayer[] = "StoreLayer";
inline constexpr char kSettingLayer[] = "SettingLayer";

}  // namespace QmApp::Common::LayerName
