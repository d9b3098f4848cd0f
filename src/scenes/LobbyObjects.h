#pragma once

#include <filesystem>
#include <string>

#include "app/common/PlayerRole.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform
class ScreensManager;
class LobbyManager;
class CharacterSelectionScreen;
struct GarageCarConfigs;
class PairingScreenHandler;
class PlayerJoinedPopup;
class LeaderboardViewUIController;

// The values the editor holds for the lobby (data/lobby.json).
struct LobbyConfig {
  PlayerRole forceLocalPlayerToRole = PlayerRole::Undefined;
  float disconnectedBubbleColorAlpha = 0.5f;
  float inviteBubbleScale = 1.2f;
  float headBubbleScale = 1;
  float turnSpeed = 0.4f;
  platform::Vector3 boxPosition;
  platform::Vector3 boxedCarPosition;
  platform::Vector3 ownedCarPosition;

  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
  // Reads and validates the file; throws platform::JsonError or std::invalid_argument.
  static LobbyConfig FromFile(const std::filesystem::path& file);
  static LobbyConfig LoadDefault();
};

// The layer of the lobby car's portraits, which the portraits' touch ray looks for.
inline constexpr int LOBBY_PORTRAITS_LAYER = 8;

// The template of one garage carousel slot.
inline constexpr const char* GARAGE_CAR_SLOT_TEMPLATE = "GarageCarSlot";

// Registers one lobby car template per car, under the car's lobby template name, built with the config,
// and the garage carousel's slot template.
void RegisterLobbyCarTemplates(platform::Engine& engine, const LobbyConfig& config, const GarageCarConfigs& cars);

// Builds under the parent the lobby: its camera, the car loader, the lobby canvas with its five tabs, the
// profiles and the main button, and the LobbyManager with its fields set. The lobby screen starts hidden;
// LobbyManager::Show reveals it.
platform::Ref<LobbyManager> BuildLobbyObjects(const platform::Ref<platform::SceneObject>& parent,
                                              const platform::Ref<ScreensManager>& screensManager,
                                              const LobbyConfig& config = LobbyConfig::LoadDefault());

// Fills the leaderboard tab: the scroll view with a section per bracket, the row template, the configurations.
void BuildLeaderboardContent(const platform::Ref<platform::SceneObject>& tab, LeaderboardViewUIController& view);

// Fills the three pairing and character screens the lobby owns; BuildAppScreens' filler, run before they wake.
void FillLobbyScreens(ScreensManager& screensManager);

// Fill a registered screen's content and fields. Call before the screen's object first wakes.
void BuildCharacterSelectionContent(CharacterSelectionScreen& screen);
void BuildPairingScreenContent(PairingScreenHandler& screen);
void BuildPlayerJoinedPopupContent(PlayerJoinedPopup& screen);
