#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/LoadingScreen.h"
#include "app/screens/ScreensManager.h"
#include "cloud/CloudFunctions.h"
#include "online/LobbyMainButton.h"
#include "online/LobbyManager.h"
#include "online/LobbyScreenManager.h"
#include "online/PlayFabLogin.h"
#include "online/PlayersManager.h"
#include "online/QyrPlayFabAPI.h"
#include "online/QyrPlayer.h"
#include "online/QyrRealtime.h"
#include "online/RoomConnectionController.h"
#include "online/UserDataManager.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "progression/InventoryManager.h"
#include "scenes/AppScreens.h"
#include "scenes/LobbyObjects.h"
#include "scenes/OnlineTemplates.h"

namespace lobby::testing {

inline constexpr const char* SCENE = "LobbyTest";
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

// The routing of the app root that the lobby relies on: sign-in, record, the room of the duo, the lobby
// shown at each connection, and the lobby's three requests. A run start is recorded, not played.
class LobbyTestAppRoot : public platform::Component {
 public:
  struct Start {
    bool roomOwner;
    bool joining;
    std::string origin;
  };

  platform::Ref<LobbyManager> lobby;
  platform::Ref<ScreensManager> screens;
  std::unique_ptr<RoomConnectionController> connection;
  std::string playFabId;
  bool signedIn = false;
  bool running = false;
  std::vector<Start> starts;
  // A code held as an invite link at start-up: the lobby's join by invite runs instead of the own room.
  std::string inviteAtStart;
  // The application version written to player data at start, when not empty; else the device's own.
  std::string clientVersion;

  void Awake() override {
    screens->Init();
    connection = std::make_unique<RoomConnectionController>(GetComponent<QyrRealtime>(), 3, 1.5f);
    connection->OnRealTimeConnectedEvent.Subscribe([this] { OnConnectedToRoom(); });
    connection->OnPotentialRoomOwnerChangeEvent.Subscribe(
        [this] { lobby->UpdateIsLocalPlayerRoomOwner(IsLocalPlayerRoomOwner()); });
    QyrPlayer::OnNewPlayerInstanciatedEvent().Subscribe(
        [](platform::Ref<QyrPlayer> player) { PlayersManager::Instance().OnNewQyrPlayerInstantiated(player); });
    // Member subscriptions: the registry outlives this object, and drops them once it is destroyed.
    auto& players = PlayersManager::Instance();
    players.OnMateConnectedEvent.Subscribe(this, &LobbyTestAppRoot::OnMateConnectedEvent);
    players.OnMateDisconnectedEvent.Subscribe(this, &LobbyTestAppRoot::OnMateDisconnected);
    players.OnMateStateUpdateEvent.Subscribe(this, &LobbyTestAppRoot::OnMateStateUpdate);
    lobby->OnJoinedMateSuccessEvent.Subscribe([this](const std::string& code) { MoveTo(code); });
    lobby->OnConnectToLocalRoomRequest.Subscribe([this] { MoveTo(UserDataManager::userData->shortId); });
    lobby->OnStartGameClickedEvent.Subscribe([this] { StartGame(false, "Lobby join click"); });
    GetComponent<PlayFabLogin>()->OnPlayFabConnectionEvent.Subscribe(
        [this](bool ok, const std::string& id) { OnSignedIn(ok, id); });
  }
  // Off: the device waits for Begin, as a phone not yet opened.
  bool startOnFirstFrame = true;
  void Start() override {
    if (startOnFirstFrame) Begin();
  }
  void Begin() { GetComponent<PlayFabLogin>()->Init(); }
  void Update() override { connection->Update(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime()); }

  static std::string BuildRoomId(const std::string& base) {
    return base + "#" + platform::Device::Current().GetApplication().Version();
  }
  bool IsLocalPlayerRoomOwner() const {
    return connection->CurrentRoomId() == BuildRoomId(UserDataManager::userData->shortId);
  }

 private:
  void OnMateConnectedEvent(const std::string& id) { OnMateConnected(id); }
  void OnMateDisconnected() {
    if (!running) lobby->OnMateDisconnected();
  }
  void OnMateStateUpdate(QyrPlayerStateEnum state) {
    if (running) return;
    if (PlayerHandler::IsGameplayState(state)) {
      StartGame(false, "AppController::OnMateStateUpdate");
    } else {
      lobby->OnMateStateUpdate(state);
    }
  }

  platform::FireAndForget OnSignedIn(bool ok, std::string id) {
    if (!ok) co_return;
    auto self = platform::Ref<LobbyTestAppRoot>::FromThis(this);
    playFabId = id;
    UserDataManager::UpdatePlayfabDisplayNameAndLanguage([] {});
    std::string version =
        clientVersion.empty() ? platform::Device::Current().GetApplication().Version() : clientVersion;
    co_await QyrPlayFabAPI::PlayerData::SetClientVersionNumberAsync(version);
    co_await InventoryManager::Instance().Init();
    if (!co_await UserDataManager::Init() || !self) co_return;
    signedIn = true;
    if (!inviteAtStart.empty()) {
      lobby->ConnectToMateRoom(inviteAtStart);
      co_return;
    }
    const auto& record = *UserDataManager::userData;
    std::string base = record.shortId;
    if (record.pairedWith && !record.pairedWith->isLocalPlayerRoomOwner && !record.pairedWith->mateShortId.empty())
      base = record.pairedWith->mateShortId;
    connection->Connect(BuildRoomId(base));
  }

  void OnConnectedToRoom() {
    PlayersManager::Instance().InstantiateLocalPlayer(PLAYER_PREFAB, IsLocalPlayerRoomOwner(), playFabId,
                                                      UserDataManager::userData->hasPlayedTutorial,
                                                      GetComponent<QyrRealtime>());
    if (running) return;
    const auto& record = *UserDataManager::userData;
    lobby->Init(record.shortId, record.pairedWith.has_value(), IsLocalPlayerRoomOwner());
    lobby->Show(false);
    screens->HideLoadingScreen();
  }

  platform::FireAndForget OnMateConnected(std::string mateId) {
    auto self = platform::Ref<LobbyTestAppRoot>::FromThis(this);
    const auto& pairing = UserDataManager::userData->pairedWith;
    if (!pairing || pairing->matePlayFabId != mateId) co_await UserDataManager::UpdatePairingData();
    if (!self) co_return;
    auto& players = PlayersManager::Instance();
    if (players.IsMateConnected() && players.IsMatePlayerInGameplay()) {
      StartGame(true, "AppController::OnMateConnected");
      co_return;
    }
    lobby->OnMateConnected();
    screens->HideLoadingScreen();
  }

  void MoveTo(const std::string& base) {
    connection->Disconnect();
    connection->Connect(BuildRoomId(base));
  }

  void StartGame(bool joining, const std::string& origin) {
    lobby->Hide();
    running = true;
    starts.push_back({IsLocalPlayerRoomOwner(), joining, origin});
    PlayersManager::Instance().OnLocalPlayerStartsGameplay();
  }
};

inline void InstallLobbyScene(platform::Device& device) {
  auto& engine = device.GetEngine();
  RegisterOnlineTemplates(engine);
  engine.RegisterScene(SCENE, [](platform::Scene&) {
    auto root = platform::SceneObject::Create("AppRoot");
    root->SetActive(false);
    AddOnlineComponents(*root);
    auto screens = BuildAppScreens(root, FillLobbyScreens);
    auto lobby = BuildLobbyObjects(root, screens);
    auto app = root->AddComponent<LobbyTestAppRoot>();
    app->screens = screens;
    app->lobby = lobby;
    root->SetActive(true);
  });
}

// Two (or more) devices, each with the app's screens, the lobby and the routing above, on the harness's
// room server and backend.
struct LobbyDuo {
  static platform::sim::HarnessConfig Config(int devices = 2, std::uint64_t seed = 1) {
    platform::sim::HarnessConfig config;
    config.devices = devices;
    config.seed = seed;
    config.install = InstallLobbyScene;
    config.startScene = SCENE;
    config.network.latency = 0.02;
    config.installBackend = cloud::RegisterCloudFunctions;
    return config;
  }

  explicit LobbyDuo(int devices = 2, std::function<void(int, LobbyTestAppRoot&)> before = {}, std::uint64_t seed = 1,
                    const std::function<void(platform::sim::HarnessConfig&)>& configure = {})
      : harness([&] {
          auto config = Config(devices, seed);
          if (configure) configure(config);
          return config;
        }()) {
    Server().SetCallLogEnabled(true);
    for (int i = 0; i < devices; ++i) {
      players.emplace_back(harness.GetDevice(i));
      if (before) {
        harness.On(i, [&](platform::Device&) {
          before(i, *platform::Device::Current().GetEngine().FindObjectOfType<LobbyTestAppRoot>());
        });
      }
    }
  }

  template <class F>
  auto On(int device, F&& action) {
    using R = decltype(action());
    if constexpr (std::is_void_v<R>) {
      harness.On(device, [&](platform::Device&) { action(); });
    } else {
      std::optional<R> result;
      harness.On(device, [&](platform::Device&) { result.emplace(action()); });
      return std::move(*result);
    }
  }

  platform::Ref<LobbyTestAppRoot> App(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<LobbyTestAppRoot>(); });
  }
  LobbyManager& Lobby(int device) { return *App(device)->lobby; }
  PlayersManager& Players(int device) {
    return *On(device, [] { return &PlayersManager::Instance(); });
  }
  PlayFabUserData& Record(int device) {
    return *On(device, [] { return &*UserDataManager::userData; });
  }
  std::string Code(int device) { return Record(device).shortId; }
  std::string RoomOf(int device) {
    return On(device, [&] { return App(device)->connection->CurrentRoomId(); });
  }
  std::string RoomNamed(int device, const std::string& base) {
    return On(device, [&] { return LobbyTestAppRoot::BuildRoomId(base); });
  }
  platform::sim::ScriptedPlayer& Player(int device) { return players[static_cast<std::size_t>(device)]; }
  platform::Logger& Log(int device) { return harness.GetDevice(device).GetLog(); }
  LobbyMainButton::LobbyButtonStateEnum Button(int device) {
    return On(device, [&] { return Lobby(device)._lobbyMainButton->DisplayMode(); });
  }
  bool InLobby(int device) {
    return On(device, [&] {
      return Lobby(device).IsInitialized() && PlayersManager::Instance().IsLocalPlayerConnected() &&
             Lobby(device)._lobbyScreenManager->GetSceneObject().ActiveInHierarchy();
    });
  }

  void WaitUntil(const std::function<bool()>& what, const std::string& description, double limit = 20) {
    harness.StepUntil(what, limit, description);
  }
  void WaitInLobby(int device) {
    WaitUntil([&] { return InLobby(device); }, "device " + std::to_string(device) + " in its lobby");
  }
  bool BothSeeTheirMate() { return Players(0).IsMateConnected() && Players(1).IsMateConnected(); }

  // Device `guest` types the code of `owner` on its pairing screen and joins.
  void TypeCode(int device, const std::string& code) {
    On(device, [&] { Lobby(device)._screensManager->PairingScreenHandlerRef()->_inputField->SetText(""); });
    ASSERT_TRUE(Player(device).TypeInto(CODE_FIELD, code));
  }
  void PairByCode(int guest, int owner) {
    WaitInLobby(guest);
    WaitInLobby(owner);
    TypeCode(guest, Code(owner));
    ASSERT_TRUE(Player(guest).Tap(JOIN_BUTTON));
    WaitUntil([&] { return Players(owner).IsMateConnected() && Players(guest).IsMateConnected(); },
              "both see their mate");
    WaitUntil([&] { return Record(owner).pairedWith.has_value() && Record(guest).pairedWith.has_value(); },
              "both hold the pairing");
    WaitInLobby(guest);
    WaitInLobby(owner);
  }

  platform::backend::BackendServer& Server() { return harness.Backend().Server(); }
  // The cloud-function calls the backend received so far with this function name.
  int CallsOf(const std::string& function) {
    int count = 0;
    for (auto& entry : Server().CallLog())
      if (entry.call == "ExecuteFunction" && entry.request.find("\"" + function + "\"") != std::string::npos) ++count;
    return count;
  }
  bool PopupShows(int device, const std::string& text) {
    return Player(device).IsVisible(POPUP_CONTENT) &&
           Player(device).TextOf(POPUP_SUB_TEXT).find(text) != std::string::npos;
  }

  platform::sim::DuoHarness harness;
  std::vector<platform::sim::ScriptedPlayer> players;
};

}  // namespace lobby::testing
