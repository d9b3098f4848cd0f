/*
 * Lets scenario tests drive several simulated phones through the real app scene and read back what
 * each lobby, record and room holds. The fixture builds on AppDuo, starts the apps, and finds each
 * device's objects by running the lookup through On, so that Current() and the singletons resolve
 * to that device. Input goes through the scripted player at the scene paths below, and results are
 * awaited by polling the state helpers. Pairing follows a fixed path: both lobbies ready, code
 * typed, join tapped, both sides connected and recorded. The backend's call log, shared by the
 * devices, backs the call counts.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AppDuoSupport.h"
#include "app/AppController.h"
#include "app/screens/LoadingScreen.h"
#include "app/screens/ScreensManager.h"
#include "online/LobbyMainButton.h"
#include "online/LobbyManager.h"
#include "online/LobbyScreenManager.h"
#include "online/PairingScreenHandler.h"
#include "online/PlayFabLogin.h"
#include "online/PlayersManager.h"
#include "online/QyrPlayFabAPI.h"
#include "online/RoomConnectionController.h"
#include "online/UserDataManager.h"
#include "platform/backend/BackendServer.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "progression/InventoryManager.h"

namespace lobby::testing {

// These paths must match the scene hierarchy name for name, since the scripted player finds its
// targets by them.
inline constexpr const char* LOBBY_TAB = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab";
inline constexpr const char* MAIN_BUTTON = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/MainButtonArea/MainButton";
inline constexpr const char* WAITING_BOX =
    "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/MainButtonArea/WaitingForMate";
inline constexpr const char* KICK_BUTTON =
    "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/MateProfile/KickPanel/KickButton";
inline constexpr const char* MATE_PROFILE = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/MateProfile";
inline constexpr const char* CODE_FIELD = "AppRoot/ScreensCanvas/PairingScreenHandler/Content/CodeField";
inline constexpr const char* JOIN_BUTTON = "AppRoot/ScreensCanvas/PairingScreenHandler/Content/JoinButton";
inline constexpr const char* WRONG_CODE = "AppRoot/ScreensCanvas/PairingScreenHandler/Content/WrongCodeText";
inline constexpr const char* POPUP_SUB_TEXT = "AppRoot/ScreensCanvas/PlayerJoinedPopup/Content/SubText";
inline constexpr const char* POPUP_CONTENT = "AppRoot/ScreensCanvas/PlayerJoinedPopup/Content";

// Two (or more) phones running the whole app scene, seen from the lobby. Unless told otherwise every
// app starts at once; `before` runs on each device once its scene is built and before its first frame,
// where the editor would have set the lobby's values.
struct LobbyDuo : app::testing::AppDuo {
  using Before = std::function<void(int device, LobbyManager& lobby)>;

  // The apps start in the body, not in the base constructor, because the start callback reads
  // before_, which is initialised only after AppDuo. The call log is switched on first so that
  // start-up calls are counted too. Pass startApps as false to prepare accounts or launch intents
  // before calling Start.
  explicit LobbyDuo(int devices = 2, Before before = {}, std::uint64_t seed = 1,
                    const std::function<void(platform::sim::HarnessConfig&)>& configure = {}, bool startApps = true)
      : AppDuo(devices, seed, configure), before_(std::move(before)) {
    Server().SetCallLogEnabled(true);
    if (startApps) Start();
  }

  // Opens the app on these devices (all when empty).
  void Start(std::vector<int> devices = {}) {
    StartApps(std::move(devices), [this](int device) {
      if (before_) before_(device, Lobby(device));
    });
  }

  platform::Ref<LobbyManager> LobbyRef(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<LobbyManager>(); });
  }
  // Dereferences without a check, so the device's scene must already hold a lobby. Use LobbyRef
  // where it may be absent, as InLobby does.
  LobbyManager& Lobby(int device) { return *LobbyRef(device); }
  ScreensManager& Screens(int device) {
    return *On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<ScreensManager>(); });
  }
  PlayersManager& Players(int device) {
    return *On(device, [] { return &PlayersManager::Instance(); });
  }
  // The record must be loaded before this is called. The reference leads to the device's own
  // record, so it can be read outside On.
  PlayFabUserData& Record(int device) {
    return *On(device, [] { return &*UserDataManager::userData; });
  }
  std::string Id(int device) { return App(device)->LocalUserPlayFabId(); }
  std::string RoomNamed(int device, const std::string& base) {
    return On(device, [&] { return AppController::BuildRoomId(base); });
  }
  platform::Logger& Log(int device) { return harness->GetDevice(device).GetLog(); }
  LobbyMainButton::LobbyButtonStateEnum Button(int device) {
    return On(device, [&] { return Lobby(device)._lobbyMainButton->DisplayMode(); });
  }
  // The null check comes first because polling may begin before the lobby exists. True says
  // nothing about which room the device is in or whether a mate is there.
  bool InLobby(int device) {
    return On(device, [&] {
      auto lobby = LobbyRef(device);
      return lobby && lobby->IsInitialized() && PlayersManager::Instance().IsLocalPlayerConnected() &&
             lobby->_lobbyScreenManager->GetSceneObject().ActiveInHierarchy();
    });
  }
  // Whether the device's run has started, and the run starts its debug history holds with this origin.
  bool Running(int device) { return Run(device)->Running(); }
  int StartsFrom(int device, const std::string& origin) {
    const std::string history = History(device);
    const std::string line = "Start game from " + origin;
    int count = 0;
    // Matches by prefix: origin "A" also counts a line reading "Start game from AB".
    for (auto at = history.find(line); at != std::string::npos; at = history.find(line, at + line.size())) ++count;
    return count;
  }

  void WaitInLobby(int device) {
    WaitUntil([&] { return InLobby(device); }, "device " + std::to_string(device) + " in its lobby", 20);
  }
  bool BothSeeTheirMate() { return Players(0).IsMateConnected() && Players(1).IsMateConnected(); }

  // Empties the field first, so text left by an earlier attempt cannot remain. A failed ASSERT
  // here leaves only this helper; the caller carries on.
  void TypeCode(int device, const std::string& code) {
    On(device, [&] { Screens(device).PairingScreenHandlerRef()->_inputField->SetText(""); });
    ASSERT_TRUE(Player(device).TypeInto(CODE_FIELD, code));
  }
  // Device `guest` types the code of `owner` on its pairing screen and joins.
  void PairByCode(int guest, int owner) {
    WaitInLobby(guest);
    WaitInLobby(owner);
    TypeCode(guest, Code(owner));
    ASSERT_TRUE(Player(guest).Tap(JOIN_BUTTON));
    WaitUntil([&] { return Players(owner).IsMateConnected() && Players(guest).IsMateConnected(); },
              "both see their mate");
    // Seeing each other in the room and holding the pairing in the record are separate conditions,
    // so both are awaited before a test may read pairedWith.
    WaitUntil([&] { return Record(owner).pairedWith.has_value() && Record(guest).pairedWith.has_value(); },
              "both hold the pairing");
    // Joining takes the guest into the owner's room, so the lobbies are awaited again.
    WaitInLobby(guest);
    WaitInLobby(owner);
  }

  platform::backend::BackendServer& Server() { return Backend().Server(); }
  // The cloud-function calls the backend received so far with this function name.
  int CallsOf(const std::string& function) {
    // Refused calls count as well: two injected failures followed by one success give 3. The
    // quotes around the name keep "Divorce" from matching a longer function name.
    int count = 0;
    for (auto& entry : Server().CallLog())
      if (entry.call == "ExecuteFunction" && entry.request.find("\"" + function + "\"") != std::string::npos) ++count;
    return count;
  }
  // A hidden popup gives false whatever text it still holds. The text may be just a part of the
  // message.
  bool PopupShows(int device, const std::string& text) {
    return Player(device).IsVisible(POPUP_CONTENT) &&
           Player(device).TextOf(POPUP_SUB_TEXT).find(text) != std::string::npos;
  }

 private:
  Before before_;
};

}  // namespace lobby::testing
