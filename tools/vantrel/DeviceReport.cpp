/*
 * Turns a device's live state into text and lets scripts press its UI. Print gathers a fresh list
 * of facts, writes those missing from the previous list and keeps the new one; the other report
 * methods answer a question or build a line from the current state without touching that memory.
 * The LobbyScript and RunScript functions go the other way, acting through a ScriptedPlayer and
 * returning whether the action worked. Both halves find elements by scene path, so renaming an
 * element in the scene means changing the path here as well.
 */
#include "DeviceReport.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/AppController.h"
#include "app/audio/AudioManager.h"
#include "combat/CarController.h"
#include "online/LobbyMainButton.h"
#include "online/LobbyManager.h"
#include "online/PlayersManager.h"
#include "online/QyrPlayer.h"
#include "online/QyrRealtime.h"
#include "online/RoomConnectionController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/json/EnumNames.h"
#include "platform/prefs/Prefs.h"
#include "platform/sim/ScriptedPlayer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "progression/GarageCarPickerController.h"
#include "progression/GarageCarView.h"
#include "progression/InventoryManager.h"
#include "progression/LeaderboardEntryHandler.h"
#include "progression/LeaderboardViewUIController.h"
#include "progression/MissionManager.h"
#include "run/GameplayController.h"
#include "run/GlobalSpeedManager.h"
#include "run/InGameUIController.h"
#include "run/SegmentsManager.h"
#include "run/SwitchButton.h"

namespace {

const std::string LOBBY_TAB = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab";
const std::string PAIRING = "AppRoot/ScreensCanvas/PairingScreenHandler/Content/";
const std::string CHARACTER_SCREEN = "AppRoot/ScreensCanvas/CharacterSelectionScreen/Content";
const std::string POPUP = "AppRoot/ScreensCanvas/PlayerJoinedPopup/Content";
const std::string PAUSE_SCREEN = "AppRoot/ScreensCanvas/PauseScreen/Content";
// Built from PAUSE_SCREEN, which must stay above it: constants in one source file are initialised
// in the order they are written.
const std::string COUNTDOWN = PAUSE_SCREEN + "/ResumeView/ResumeTimer";
const std::string DEATH_SCREEN = "AppRoot/ScreensCanvas/DeathScreen/Content";
const std::string LOBBY_CANVAS = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/";
const std::string CHEST_SCREEN = "AppRoot/ScreensCanvas/RewardScreen/Content";
const std::string FRIENDS_SCREEN = "AppRoot/ScreensCanvas/FriendsScreen/Content";
const std::string SETTINGS_SCREEN = "AppRoot/ScreensCanvas/SettingsUIController/Content";

// The texts an element shows, as one line.
std::string Shown(platform::sim::ScriptedPlayer& player, const std::string& path) {
  // Stays empty both when the element is hidden and when it shows no text. Facts relies on this to
  // leave such screens out with a single test. Texts "A" and "B" come back as "A | B".
  std::string shown;
  if (player.IsVisible(path))
    for (const auto& text : player.VisibleTexts(path)) shown += (shown.empty() ? "" : " | ") + text;
  return shown;
}

const char* LobbyButtonName(LobbyMainButton::LobbyButtonStateEnum state) {
  using State = LobbyMainButton::LobbyButtonStateEnum;
  switch (state) {
    case State::MateReady: return "mate ready (Join)";
    case State::CanReady: return "can get ready (Play)";
    case State::ReadyWaitForMate: return "ready, waiting for the mate";
    case State::WaitForMateIsBackToLobby: return "waiting for the mate to come back from the run";
    case State::MateDisconnected: return "mate disconnected";
    // Any state without a case of its own, including one added to the enum later, reads as having
    // no mate.
    default: return "no mate yet";
  }
}

// The player's level and the progress of its missions, as the missions tab counts them.
std::string MissionsLine() {
  // An empty result means there is nothing to report yet: the manager is not ready or the player
  // has no progression. Facts then adds no line.
  if (!MissionManager::Instance().Initialized()) return {};
  const auto& progression = MissionManager::Instance().GetPlayerProgression();
  if (!progression) return {};
  std::string line = "level " + std::to_string(progression->CurrentLevel);
  // Returns before the mission loop, so a player past the last level gets no mission list.
  if (MissionManager::Instance().PlayerIsMaxProgression()) return line + ", past the last level";
  std::string missions;
  for (const auto& mission : progression->MissionProgressions) {
    const auto definition = MissionManager::Instance().GetMissionDefinition(mission.UniqueMissionId);
    // A mission whose definition is not found is skipped, because its kind and required amount
    // come from the definition.
    if (!definition) continue;
    // The first mission is joined with a colon and later ones with commas. Progress 40 of 150
    // followed by a finished 1 of 1 gives "level 1: KindA 40/150, KindB 1/1 done", with the
    // objective names in place of the kinds.
    missions += (missions.empty() ? ": " : ", ") + platform::EnumToString(definition->Objective.ObjectiveType) + " " +
                std::to_string(mission.ObjectiveProgress) + "/" + std::to_string(definition->Objective.RequiredAmount) +
                (mission.MissionCompleted ? " done" : "");
  }
  return line + missions;
}

// The lobby counts as shown when its manager is initialised, the local player is connected and the
// main button is active. The order matters: each pointer is tested before it is followed, so a
// null lobby gives false.
bool ShowsLobby(const platform::Ref<LobbyManager>& lobby) {
  return lobby && lobby->IsInitialized() && PlayersManager::Instance().IsLocalPlayerConnected() &&
         lobby->_lobbyMainButton && lobby->_lobbyMainButton->GetSceneObject().ActiveInHierarchy();
}

// Lists what is true now, one sentence per fact, in a fixed order. Print compares whole strings,
// so a value that changes every frame would print a line every frame if it were added here; such
// values belong in methods like RoadLine.
std::vector<std::string> Facts(platform::Device& device) {
  std::vector<std::string> facts;
  auto& engine = device.GetEngine();
  auto app = engine.FindObjectOfType<AppController>();
  // With no app controller the list is empty. Print then forgets what it had shown, and the facts
  // are printed again once the app is back.
  if (!app) return facts;
  // The code is empty until the app has one, so this fact also marks the moment it becomes known.
  if (!app->LocalUserShortId().empty()) facts.push_back("signed in, code " + app->LocalUserShortId());
  RoomConnectionController& room = app->RoomConnection();
  if (room.CurrentState() == RoomConnectionController::StateEnum::Connected) {
    facts.push_back("in room " + room.CurrentRoomId() + (app->IsLocalPlayerRoomOwner() ? " (its owner)" : " (guest)"));
  }
  PlayersManager& players = PlayersManager::Instance();
  if (players.IsLocalPlayerConnected()) {
    facts.push_back("me: " + platform::EnumToString(players.GetLocalPlayerSafeCharacter()) + " in " +
                    platform::EnumToString(players.GetLocalPlayerColor()) + ", role " +
                    platform::EnumToString(players.LocalPlayerRole()));
  }
  if (players.IsMateConnected()) {
    facts.push_back("mate '" + players.GetMateDisplayName() +
                    "': " + platform::EnumToString(players.GetMateSafeCharacter()) + " in " +
                    platform::EnumToString(players.GetMateColor()) + ", role " +
                    platform::EnumToString(players.MateHandler().Role()));
  }
  // The lobby is looked up inside the condition and passed to ShowsLobby, which also handles the
  // case where none is found.
  if (auto lobby = engine.FindObjectOfType<LobbyManager>(); ShowsLobby(lobby)) {
    facts.push_back("lobby button: " + std::string(LobbyButtonName(lobby->_lobbyMainButton->DisplayMode())));
    if (auto car = lobby->CurrentCarName()) facts.push_back("lobby shows " + *car);
  }
  if (auto& inventory = InventoryManager::Instance(); inventory.Initialized())
    facts.push_back("balance " + std::to_string(inventory.GetSoftCurrencyAmount()) + " coins");
  if (std::string missions = MissionsLine(); !missions.empty()) facts.push_back(missions);
  platform::sim::ScriptedPlayer player(device);
  if (player.IsVisible(POPUP)) facts.push_back("popup: " + player.TextOf(POPUP + "/SubText"));
  if (auto lobby = engine.FindObjectOfType<LobbyManager>();
      lobby && lobby->_garageCarPickerController && player.IsVisible(LOBBY_CANVAS + "GarageTab")) {
    // The carousel may have no car view at its centre, in which case no fact is added.
    if (const auto& viewed = lobby->_garageCarPickerController->CurrentCarView())
      facts.push_back("garage carousel centres " + viewed->CarName());
  }
  for (const char* tab : {"MissionTab", "GarageTab"})
    if (std::string shown = Shown(player, LOBBY_CANVAS + tab); !shown.empty())
      facts.push_back(std::string(tab) + ": " + shown);
  if (std::string shown = Shown(player, FRIENDS_SCREEN); !shown.empty()) facts.push_back("friends screen: " + shown);
  // The leaderboard's rows are many: the duo's own row, which the tab highlights and scrolls to.
  if (auto board = engine.FindObjectOfType<LeaderboardViewUIController>();
      board && board->DuoBest() && player.IsVisible(LOBBY_CANVAS + "LeaderboardTab")) {
    // The row's own scene path is read from the object, since it is one of many rows and has no
    // fixed path among the constants.
    facts.push_back("leaderboard, the duo's row (rank, names, score): " +
                    Shown(player, board->DuoBest()->GetSceneObject().Path()));
  }
  auto run = engine.FindObjectOfType<GameplayController>();
  // The facts below need a run that is under way; in the lobby the list ends before them.
  if (run && run->Running()) {
    facts.push_back(std::string("run started") + (run->Joining() ? " (joining)" : "") + ", tutorial " +
                    (run->TutorialMode() ? "on" : "off"));
    // The handler's state is read after this check, so it is not asked for while the local player
    // is disconnected.
    if (players.IsLocalPlayerConnected())
      facts.push_back("state " + platform::EnumToString(players.LocalPlayerHandler().CurrentState()));
    if (const auto& car = run->PlayerCar())
      facts.push_back("car " + car->GetSceneObject().Name() + (car->IsLocalPlayerDriver() ? ", driven here" : ""));
    if (run->Playing()) facts.push_back("playing");
    if (player.IsVisible(PAUSE_SCREEN)) facts.push_back("paused, pause screen shown");
    if (player.IsVisible(COUNTDOWN)) facts.push_back("resume countdown " + player.TextOf(COUNTDOWN));
    // Once its delay and fade let it be read.
    if (std::string shown = Shown(player, DEATH_SCREEN); !shown.empty()) facts.push_back("death screen: " + shown);
    // Added on every call during a run, so each change of the slot shows as a new line.
    facts.push_back("own pause slot " + platform::EnumToString(run->GetLocalPlayerPauseState()));
  }
  return facts;
}

}  // namespace

void DeviceReport::Print(platform::Device& device, std::ostream& out, const std::string& prefix) {
  std::vector<std::string> facts = Facts(device);
  for (const std::string& fact : facts) {
    // Compares against the previous call and not the whole history. A balance going from 1250 to
    // 1300 prints one line, an unchanged one prints nothing, and a fact that disappears and later
    // returns is printed again. Its disappearance prints nothing.
    if (std::find(shown_.begin(), shown_.end(), fact) == shown_.end()) out << prefix << fact << "\n";
  }
  // Replaces the memory with the full new list, not just the lines printed; otherwise an unchanged
  // fact would be printed again on every second call.
  shown_ = std::move(facts);
}

bool DeviceReport::InLobby(platform::Device& device) {
  // PlayersManager is reached without naming a device, which is why RunDevice calls this inside
  // the device's scope.
  return ShowsLobby(device.GetEngine().FindObjectOfType<LobbyManager>());
}

bool DeviceReport::MateConnected(platform::Device&) {
  return PlayersManager::Instance().IsMateConnected();
}

bool DeviceReport::RunStarted(platform::Device& device) {
  auto run = device.GetEngine().FindObjectOfType<GameplayController>();
  // True from the moment the run is started, which can be before play begins; RunPlaying asks the
  // narrower question.
  return run && run->Running();
}

bool DeviceReport::RunPlaying(platform::Device& device) {
  auto run = device.GetEngine().FindObjectOfType<GameplayController>();
  return run && run->Playing();
}

bool DeviceReport::RunUnpaused(platform::Device& device) {
  auto run = device.GetEngine().FindObjectOfType<GameplayController>();
  // Looks at this player's own pause slot as well as at play, so a script can wait for its own
  // resume to take effect.
  return run && run->Playing() && run->GetLocalPlayerPauseState() == GameplayRealtimeModel::PauseStateEnum::Unpaused;
}

bool DeviceReport::ChestShown(platform::Device& device) {
  return platform::sim::ScriptedPlayer(device).IsVisible(CHEST_SCREEN);
}

bool DeviceReport::DeathShown(platform::Device& device) {
  return platform::sim::ScriptedPlayer(device).IsVisible(DEATH_SCREEN);
}

bool DeviceReport::BackWithMate(platform::Device& device) {
  auto app = device.GetEngine().FindObjectOfType<AppController>();
  // Needs the room connection and both players at once: a connected room alone does not show that
  // the mate has returned.
  return app && app->RoomConnection().CurrentState() == RoomConnectionController::StateEnum::Connected &&
         PlayersManager::Instance().IsLocalPlayerConnected() && PlayersManager::Instance().IsMateConnected();
}

std::string DeviceReport::HudLine(platform::Device& device) {
  const std::string hud = "AppRoot/Run/InGameUI/";
  const std::string shownOn = hud + "NonInteractiveCanvases/";
  const std::string switchButton = hud + "InteractiveCanvas/SwitchButton";
  platform::sim::ScriptedPlayer player(device);
  std::ostringstream line;
  line << "HUD: score \"" << player.TextOf(shownOn + "ScoreText") << "\", coins \""
       << player.TextOf(shownOn + "Coins/CoinsText") << "\", portraits "
       << player.SpriteOf(shownOn + "ProfileIcons/SelfPortrait") << " and "
       << player.SpriteOf(shownOn + "ProfileIcons/MatePortrait");
  // The switch button part is left out when the HUD controller or its button is absent, and the
  // rest of the line still prints.
  if (auto controller = device.GetEngine().FindObjectOfType<InGameUIController>();
      controller && controller->_switchButton) {
    const SwitchButton& button = *controller->_switchButton;
    line << ", switch button \""
         << button._buttonAnimator->CurrentStateName(button._buttonAnimator->GetLayerIndex(button._animatorLayerName))
         << "\"" << (player.IsInteractable(switchButton) ? "" : " (locked)");
  }
  if (player.IsVisible(hud + "InteractiveCanvas/ShootButton")) line << ", shoot button";
  return line.str();
}

std::string DeviceReport::RoadLine(platform::Device& device) {
  auto& engine = device.GetEngine();
  auto road = engine.FindObjectOfType<SegmentsManager>();
  auto speed = engine.FindObjectOfType<GlobalSpeedManager>();
  // Stays 0 when there is no realtime instance, so the line can still be built outside a run.
  int blocks = 0;
  if (auto realtime = QyrRealtime::Instance()) {
    // The live run's networked objects are the players, the car and the road's blocks.
    for (const auto& object : realtime->NetworkedObjects())
      if (!object->GetComponent<QyrPlayer>() && !object->GetComponent<CarController>()) ++blocks;
  }
  std::ostringstream line;
  // A missing road, speed manager or model gives 0.0 and a missing segment gives "none", which
  // keeps the line's layout the same before the run has loaded. Numbers have one decimal.
  line << std::fixed << std::setprecision(1) << "road "
       << (road && road->Model() ? road->Model()->playerPseudoCoordinate.Get() : 0.0f) << ", speed "
       << (speed && speed->Model() ? speed->Model()->currentSpeed.Get() : 0.0f) << ", segment "
       << (road ? road->CurrentSegmentName().value_or("none") : "none") << ", " << blocks << " block(s)";
  return line.str();
}

std::string DeviceReport::ChestLine(platform::Device& device) {
  platform::sim::ScriptedPlayer player(device);
  std::string line = "chest shows " + Shown(player, CHEST_SCREEN);
  // The reward's picture has no text of its own, so its sprite name is added while the opening
  // view shows it.
  if (player.IsVisible(CHEST_SCREEN + "/OpeningView/RewardMainImage"))
    line += " (" + player.SpriteOf(CHEST_SCREEN + "/OpeningView/RewardMainImage") + ")";
  auto chest = device.GetEngine().Find(CHEST_SCREEN + "/UpgradeView/Chest");
  // A missing chest gives an empty reference here, so the single test of the animation below also
  // covers the chest.
  auto animation = chest ? chest->GetComponent<platform::skeleton::SkeletonAnimation>()
                         : platform::Ref<platform::skeleton::SkeletonAnimation>();
  if (animation && chest->ActiveInHierarchy()) line += ", animation \"" + animation->CurrentAnimationName(0) + "\"";
  return line;
}

std::string DeviceReport::MusicVolumeLine(platform::Device&) {
  std::ostringstream line;
  // Puts the saved setting beside the level of the music bus so that the two can be compared. The
  // -1 is the fallback for when no setting is stored, and it cannot be mistaken for a volume.
  line << std::fixed << std::setprecision(2) << "music volume stored "
       << platform::Prefs::Current().GetFloat(AudioManager::MUSIC_VOLUME, -1) << ", music bus playing at "
       << platform::audio::AudioSystem::Current().BusVolume(AudioManager::MUSIC_BUS_PATH);
  return line.str();
}

std::string DeviceReport::ShortCode(platform::Device& device) {
  auto app = device.GetEngine().FindObjectOfType<AppController>();
  // Empty while there is no app controller, so callers can test for an empty string before they
  // use the code.
  return app ? app->LocalUserShortId() : std::string();
}

namespace LobbyScript {

bool PairByCode(platform::sim::ScriptedPlayer& player, const std::string& code) {
  // The join button is tapped only if the code went into the field, so a failed entry does not
  // submit whatever the field holds.
  return player.TypeInto(PAIRING + "CodeField", code) && player.Tap(PAIRING + "JoinButton");
}

bool ClosePlayerJoinedPopup(platform::sim::ScriptedPlayer& player) {
  // The cast turns the tap's result into the plain bool this function returns. Chains joined with
  // && need no cast, as that operator converts its operands itself.
  return static_cast<bool>(player.Tap(POPUP + "/MainButton"));
}

bool ChooseCharacter(platform::sim::ScriptedPlayer& player, bool boy, const std::string& colour) {
  // Closing the new-mate popup opens the character selection; otherwise the player's profile does.
  const bool open = player.IsVisible(CHARACTER_SCREEN) || player.Tap(LOBBY_TAB + "/PlayerProfile");
  // The steps run in order and stop at the first failure, which can leave the screen open with a
  // choice made but not confirmed. An empty colour skips that tap and leaves the colour as it is.
  return open && player.Tap(CHARACTER_SCREEN + (boy ? "/Boy" : "/Girl")) &&
         (colour.empty() || player.Tap(CHARACTER_SCREEN + "/" + colour)) &&
         player.Tap(CHARACTER_SCREEN + "/ValidateButton");
}

bool PressMainButton(platform::sim::ScriptedPlayer& player) {
  return static_cast<bool>(player.Tap(LOBBY_TAB + "/MainButtonArea/MainButton"));
}

bool OpenTab(platform::sim::ScriptedPlayer& player, const std::string& button) {
  // Takes the name of the button in the lobby's row, such as "FriendsButton", while LeaveTab takes
  // the name of the tab itself, such as "GarageTab".
  return static_cast<bool>(player.Tap(LOBBY_TAB + "/ViewButtons/" + button));
}

bool LeaveTab(platform::sim::ScriptedPlayer& player, const std::string& tab) {
  return static_cast<bool>(player.Tap(LOBBY_CANVAS + tab + "/BackButton"));
}

bool ClaimLevel(platform::sim::ScriptedPlayer& player) {
  return static_cast<bool>(player.Tap(LOBBY_CANVAS + "MissionTab/RewardCard"));
}

bool TapChest(platform::sim::ScriptedPlayer& player) {
  return static_cast<bool>(player.Tap(CHEST_SCREEN + "/ClickHandler"));
}

bool SwipeCarousel(platform::sim::ScriptedPlayer& player, float pixels) {
  // Drags sideways by the given number of pixels; the sign sets the direction and the vertical
  // part stays 0.
  return static_cast<bool>(player.Drag("AppRoot/Lobby/LobbyScreen/GarageCarPicker/PanCollider", {pixels, 0}));
}

bool OpenFriends(platform::sim::ScriptedPlayer& player) {
  return OpenTab(player, "FriendsButton");
}

bool CloseFriends(platform::sim::ScriptedPlayer& player) {
  // The friends screen sits under the screens canvas and not among the lobby's tabs, so LeaveTab
  // cannot close it.
  return static_cast<bool>(player.Tap(FRIENDS_SCREEN + "/BackButton"));
}

bool OpenSettings(platform::sim::ScriptedPlayer& player) {
  return static_cast<bool>(player.Tap(LOBBY_TAB + "/SettingsButton"));
}

bool MuteMusic(platform::sim::ScriptedPlayer& player) {
  // Needs the settings screen to be open, so call OpenSettings first. It taps an icon and does not
  // set a value; MusicVolumeLine shows the result.
  return static_cast<bool>(player.Tap(SETTINGS_SCREEN + "/MusicSpeakerIcon"));
}

bool CloseSettings(platform::sim::ScriptedPlayer& player) {
  return static_cast<bool>(player.Tap(SETTINGS_SCREEN + "/CloseButton"));
}

bool PressCarButton(platform::sim::ScriptedPlayer& player) {
  // Taps the garage's one button for the car on view, so open the garage tab and swipe to the
  // wanted car first.
  return static_cast<bool>(player.Tap(LOBBY_CANVAS + "GarageTab/SelectButton"));
}

}  // namespace LobbyScript

bool RunScript::PressPause(platform::sim::ScriptedPlayer& player) {
  // Uses the element's bare name instead of a full path, as ReturnToLobby does, so the name has to
  // stay unambiguous in the scene.
  return static_cast<bool>(player.Tap("PauseButton"));
}

bool RunScript::PressResume(platform::sim::ScriptedPlayer& player) {
  // The button is in the pause view, while the countdown is in the resume view; wait for
  // RunUnpaused before acting as if play had resumed.
  return static_cast<bool>(player.Tap(PAUSE_SCREEN + "/PauseView/ResumeButton"));
}

bool RunScript::ReturnToLobby(platform::sim::ScriptedPlayer& player) {
  return static_cast<bool>(player.Tap("ReturnLobbyButton"));
}
