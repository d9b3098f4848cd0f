#pragma once

// The style names the rich-text style sheet defines.
struct QyrStyle {
  static constexpr const char* H1_Shadow = "Qyr-H1-Shadow";
  static constexpr const char* LoadingBar = "Qyr-LoadingBar";
  static constexpr const char* Currency = "Qyr-Currency";
  static constexpr const char* Ranking = "Qyr-Ranking";
  static constexpr const char* Scoring = "Qyr-Scoring";
  static constexpr const char* H1 = "Qyr-H1";
  static constexpr const char* Body = "Qyr-Body";
  static constexpr const char* Caption = "Qyr-Caption";
  static constexpr const char* Caption_Underlined = "Qyr-Caption-Underlined";
  static constexpr const char* Field_Text = "Qyr-Field-Text";
  static constexpr const char* Field_Title = "Qyr-Field-Title";
  static constexpr const char* Popup_Title = "Qyr-Popup-Title";
  static constexpr const char* Submit_Button = "Qyr-Submit-Button";
  static constexpr const char* Submit_Button_Alt = "Qyr-Submit-Button-Alt";
  static constexpr const char* Submit_Button_Alt_Highlighted = "Qyr-Submit-Button-Alt-Highlighted";
  static constexpr const char* Lobby_Button = "Qyr-Lobby-Button";
  static constexpr const char* Lobby_Player_1_Name = "Qyr-Lobby-Player-1-Name";
  static constexpr const char* Lobby_Player_2_Name = "Qyr-Lobby-Player-2-Name";
  static constexpr const char* Lobby_Remove_Player = "Qyr-Lobby-Remove-Player";
  static constexpr const char* Reward_H1 = "Qyr-Reward-H1";
  static constexpr const char* Reward_H2 = "Qyr-Reward-H2";
  static constexpr const char* Reward_Caption = "Qyr-Reward-Caption";
  static constexpr const char* Feature_H1 = "Qyr-Feature-H1";
  static constexpr const char* Feature_H1_Shadowed = "Qyr-Feature-H1-Shadowed";
  static constexpr const char* Feature_Body = "Qyr-Feature-Body";
  static constexpr const char* Feature_Body_Highlighted = "Qyr-Feature-Body-Highlighted";
  static constexpr const char* HUD_Score = "Qyr-HUD-Score";
  static constexpr const char* Lobby_Score = "Qyr-Lobby-Score";
  static constexpr const char* HUD_Score_To_Beat = "Qyr-HUD-Score-To-Beat";
  static constexpr const char* HUD_Duo_To_Beat = "Qyr-HUD-Duo-To-Beat";
  static constexpr const char* Normal = "Normal";
};
