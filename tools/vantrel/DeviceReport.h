#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {
class Device;
namespace sim {
class ScriptedPlayer;
}
}  // namespace platform

// Prints what one running app shows (its code, room, the two players, the lobby's button, popups, the
// run) each time a fact changes, as a person watching the phone would tell it.
class DeviceReport {
 public:
  // Runs in the device's scope; prints each new fact after the prefix.
  void Print(platform::Device& device, std::ostream& out, const std::string& prefix);

  // Whether the app shows its lobby with the local player in the room.
  static bool InLobby(platform::Device& device);
  static bool MateConnected(platform::Device& device);
  static bool RunStarted(platform::Device& device);
  static bool RunPlaying(platform::Device& device);
  // Playing with the own pause slot Unpaused: both players resumed.
  static bool RunUnpaused(platform::Device& device);
  static bool DeathShown(platform::Device& device);
  static bool ChestShown(platform::Device& device);
  // Whether the room link is up with the local player's object in the room and the mate's.
  static bool BackWithMate(platform::Device& device);
  // Where the run stands: road coordinate, world speed, current segment and the road blocks held.
  static std::string RoadLine(platform::Device& device);
  // What the run's HUD shows: score, coins, both portraits, the switch button's look and whether it can be
  // pressed, and the shoot button when shown.
  static std::string HudLine(platform::Device& device);
  // The chest screen's texts, the content's picture once shown, and the chest's animation.
  static std::string ChestLine(platform::Device& device);
  // The music volume as the settings store it and as the music bus plays it.
  static std::string MusicVolumeLine(platform::Device& device);
  static std::string ShortCode(platform::Device& device);

 private:
  std::vector<std::string> shown_;
};

// The lobby's controls as a player reaches them.
namespace LobbyScript {
// Types the mate's code on the pairing screen and presses Join.
bool PairByCode(platform::sim::ScriptedPlayer& player, const std::string& code);
bool ClosePlayerJoinedPopup(platform::sim::ScriptedPlayer& player);
// Opens the character selection (unless it is open), picks the character and optionally the colour.
bool ChooseCharacter(platform::sim::ScriptedPlayer& player, bool boy, const std::string& colour = {});
// The main button: Play when the mate is not ready yet, Join when it is.
bool PressMainButton(platform::sim::ScriptedPlayer& player);
// The lobby's tabs: a button of the main tab opens one, its back button leaves it.
bool OpenTab(platform::sim::ScriptedPlayer& player, const std::string& button);
bool LeaveTab(platform::sim::ScriptedPlayer& player, const std::string& tab);
// The missions tab's reward card.
bool ClaimLevel(platform::sim::ScriptedPlayer& player);
// A tap anywhere on the chest screen.
bool TapChest(platform::sim::ScriptedPlayer& player);
// A quick swipe across the garage's carousel: to the left brings the next car.
bool SwipeCarousel(platform::sim::ScriptedPlayer& player, float pixels);
// The lobby's friends screen, opened and closed.
bool OpenFriends(platform::sim::ScriptedPlayer& player);
bool CloseFriends(platform::sim::ScriptedPlayer& player);
// The lobby's settings screen, the music gauge's speaker icon (a touch silences the music), and its close button.
bool OpenSettings(platform::sim::ScriptedPlayer& player);
bool MuteMusic(platform::sim::ScriptedPlayer& player);
bool CloseSettings(platform::sim::ScriptedPlayer& player);
// The garage's buy or select button.
bool PressCarButton(platform::sim::ScriptedPlayer& player);
}  // namespace LobbyScript

// The run's own buttons as a player reaches them: the HUD's pause, the pause screen's resume and the death
// screen's return to the lobby.
namespace RunScript {
bool PressPause(platform::sim::ScriptedPlayer& player);
bool PressResume(platform::sim::ScriptedPlayer& player);
bool ReturnToLobby(platform::sim::ScriptedPlayer& player);
}  // namespace RunScript
