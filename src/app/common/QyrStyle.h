#pragma once

// The style names the rich-text style sheet defines.
namespace QyrStyle {

inline constexpr const char* H1_Shadow = "Qyr-H1-Shadow";
inline constexpr const char* LoadingBar = "Qyr-LoadingBar";
inline constexpr const char* Currency = "Qyr-Currency";
inline constexpr const char* Ranking = "Qyr-Ranking";
inline constexpr const char* Scoring = "Qyr-Scoring";
inline constexpr const char* H1 = "Qyr-H1";
inline constexpr const char* Body = "Qyr-Body";
inline constexpr const char* Caption = "Qyr-Caption";
inline constexpr const char* Caption_Underlined = "Qyr-Caption-Underlined";
inline constexpr const char* Field_Text = "Qyr-Field-Text";
inline constexpr const char* Field_Title = "Qyr-Field-Title";
inline constexpr const char* Popup_Title = "Qyr-Popup-Title";
inline constexpr const char* Submit_Button = "Qyr-Submit-Button";
inline constexpr const char* Submit_Button_Alt = "Qyr-Submit-Button-Alt";
inline constexpr const char* Submit_Button_Alt_Highlighted = "Qyr-Submit-Button-Alt-Highlighted";
inline constexpr const char* Lobby_Button = "Qyr-Lobby-Button";
inline constexpr const char* Lobby_Player_1_Name = "Qyr-Lobby-Player-1-Name";
inline constexpr const char* Lobby_Player_2_Name = "Qyr-Lobby-Player-2-Name";
inline constexpr const char* Lobby_Remove_Player = "Qyr-Lobby-Remove-Player";
inline constexpr const char* Reward_H1 = "Qyr-Reward-H1";
inline constexpr const char* Reward_H2 = "Qyr-Reward-H2";
inline constexpr const char* Reward_Caption = "Qyr-Reward-Caption";
inline constexpr const char* Feature_H1 = "Qyr-Feature-H1";
inline constexpr const char* Feature_H1_Shadowed = "Qyr-Feature-H1-Shadowed";
inline constexpr const char* Feature_Body = "Qyr-Feature-Body";
inline constexpr const char* Feature_Body_Highlighted = "Qyr-Feature-Body-Highlighted";
inline constexpr const char* HUD_Score = "Qyr-HUD-Score";
inline constexpr const char* Lobby_Score = "Qyr-Lobby-Score";
inline constexpr const char* HUD_Score_To_Beat = "Qyr-HUD-Score-To-Beat";
inline constexpr const char* HUD_Duo_To_Beat = "Qyr-HUD-Duo-To-Beat";
inline constexpr const char* Normal = "Normal";

}  // namespace QyrStyle
