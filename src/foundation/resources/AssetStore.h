#pragma once

/// The chrome images that the apps share.
namespace QmApp::Common::AssetStore {

inline constexpr char Image_Common_Button_Home[] = "common/chrome/buttons/home_button.png";
inline constexpr char Image_Common_Button_QuizHome[] = "common/chrome/buttons/home_button_1.png";
inline constexpr char Image_Common_Button_QuizNext[] = "common/chrome/buttons/next_button.png";
inline constexpr char Image_Common_Button_QuizQsBar[] = "common/chrome/quiz/question_bar.png";
inline constexpr char Image_Common_RateUs[] = "common/chrome/bulb_button.png";
inline constexpr char Image_Common_Sticker_Button[] = "common/chrome/buttons/sticker_button.png";
inline constexpr char Image_Common_Parents_Button[] = "common/chrome/buttons/score_button.png";
inline constexpr char Image_Common_Score_Button[] = "common/chrome/buttons/score_button.png";
inline constexpr char Image_Common_Score_Button_Small[] = "common/chrome/buttons/score_button_small.png";
inline constexpr char Image_Common_Score_Star[] = "common/chrome/app/score_star.png";
inline constexpr char Image_Common_normalMusicButton[] = "common/chrome/buttons/volume_button_1.png";
inline constexpr char Image_Common_selectedMusicButton[] = "common/chrome/buttons/volume_button_1.png";
inline constexpr char Image_Common_DisabledMusicButton[] = "common/chrome/buttons/volume_off_button_1.png";
inline constexpr char Image_Common_normalSoundButton[] = "common/chrome/buttons/voice_on_button.png";
inline constexpr char Image_Common_selectedSoundButton[] = "common/chrome/buttons/voice_on_button.png";
inline constexpr char Image_Common_DisabledSoundButton[] = "common/chrome/buttons/voice_off_button.png";
inline constexpr char Image_Common_Fwd[] = "common/chrome/buttons/right_navigation_button.png";
inline constexpr char Image_Common_Bwd[] = "common/chrome/buttons/left_navigation_button.png";
inline constexpr char Image_Splash_Screen[] = "app/common/splash_screen.png";
inline constexpr char Image_Splash_Screen_Core[] = "app/common/splash_screen_620x300.png";
inline constexpr char Image_Common_SchoolBus[] = "app/common/schoolBus.png";
inline constexpr char Image_Common_HomeBigPlay_Button[] = "common/chrome/buttons/quiz_time_button.png";
inline constexpr char Image_Common_PlayButton_Background[] = "app/common/quiztime_frame.png";
inline constexpr char Image_Common_PlayButton_Left_Frame[] = "app/common/quiztime_left_frame.png";
inline constexpr char Image_Common_PlayButton_Right_Frame[] = "app/common/quiztime_right_frame.png";
inline constexpr char Image_App_HomePage_logo[] = "app/common/titlelogo.png";
inline constexpr char Image_App_HomePage_BG[] = "app/common/background.png";
inline constexpr char Image_Common_Quit_Button[] = "common/chrome/buttons/cancel_button.png";

}  // namespace QmApp::Common::AssetStore
