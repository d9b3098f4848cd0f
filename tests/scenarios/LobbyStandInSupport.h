/*
 * Provides a lobby scene and a fixture in which one component carries sign-in, room connection and
 * lobby requests through to the start of a run, which it only records. Sign-in loads the user
 * record and connects to a room; each connection creates the local player and, outside a run, sets
 * up and shows the lobby. Events about the mate then lead to the lobby or to StartGame. StartGame
 * sets the running flag and nothing here clears it, so ending the run is up to the test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "LobbyDuoSupport.h"
#include "online/QyrPlayer.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "scenes/AppScreens.h"
#include "scenes/GameContent.h"
#include "scenes/LobbyObjects.h"
#include "scenes/OnlineTemplates.h"

namespace lobby::testing {

inline constexpr const char* STAND_IN_SCENE = "LobbyTest";

// A stand-in of the app root's routing (sign-in, record, the room of the duo, the lobby shown at each
// connection, the lobby's three requests) whose run is recorded, not played, so that a test can end it:
// the app's run cannot be left yet, and the lobby's return from a run needs that. Which room to join is
// the app root's own rule, not a copy of it.
class LobbyTestAppRoot : public platform::Component {
 public:
  // One recorded start. The joining flag is true when the mate was found already in gameplay on
  // connecting, and origin is the text passed by the path that started the run.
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

  // The subscriptions are made here and the sign-in begins in Start, so its result finds a
  // listener.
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
  void Start() override { GetComponent<PlayFabLogin>()->Init(); }
  // The connection is a plain object, not a component, so it gets its time from here; unscaled
  // time keeps it going whatever the time scale is.
  void Update() override { connection->Update(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime()); }

  // Ownership is worked out from the current room: a player owns the room built from their own
  // short id. The user record must be loaded before this is called.
  bool IsLocalPlayerRoomOwner() const {
    return connection->CurrentRoomId() == AppController::BuildRoomId(UserDataManager::userData->shortId);
  }

 private:
  // Gives the subscription a plain void handler. The coroutine behind it takes the id by value,
  // because the event's reference may be gone by the time it resumes.
  void OnMateConnectedEvent(const std::string& id) { OnMateConnected(id); }
  void OnMateDisconnected() {
    if (!running) lobby->OnMateDisconnected();
  }
  // A mate who enters gameplay takes this device into the run as well; once running, the early
  // return prevents a second start.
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
    // The component can be destroyed during the awaits below, so this reference is tested before
    // members are used again.
    auto self = platform::Ref<LobbyTestAppRoot>::FromThis(this);
    playFabId = id;
    UserDataManager::UpdatePlayfabDisplayNameAndLanguage([] {});
    co_await QyrPlayFabAPI::PlayerData::SetClientVersionNumberAsync(
        platform::Device::Current().GetApplication().Version());
    co_await InventoryManager::Instance().Init();
    // The left side is evaluated first, so self is tested after the await has finished. The room
    // id below needs the record loaded here.
    if (!co_await UserDataManager::Init() || !self) co_return;
    signedIn = true;
    const auto& record = *UserDataManager::userData;
    connection->Connect(
        AppController::BuildRoomId(AppController::GetStartingBaseRoomId(record.shortId, record.pairedWith)));
  }

  void OnConnectedToRoom() {
    // The local player is created on every connection, even during a run; only the lobby set-up
    // below is skipped then.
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
    // The record is fetched again only if it has no mate or names another one, as for an owner
    // whose code was just used. The pairing reference points into that record and must not be used
    // after the await.
    if (!pairing || pairing->matePlayFabId != mateId) co_await UserDataManager::UpdatePairingData();
    if (!self) co_return;
    auto& players = PlayersManager::Instance();
    // The mate may have left during the await, so the connection is checked again before their
    // state is.
    if (players.IsMateConnected() && players.IsMatePlayerInGameplay()) {
      StartGame(true, "AppController::OnMateConnected");
      co_return;
    }
    lobby->OnMateConnected();
    screens->HideLoadingScreen();
  }

  void MoveTo(const std::string& base) {
    connection->Disconnect();
    connection->Connect(AppController::BuildRoomId(base));
  }

  void StartGame(bool joining, const std::string& origin) {
    lobby->Hide();
    // Set before the gameplay start is announced, so that mate state changes that follow find the
    // run already started.
    running = true;
    starts.push_back({IsLocalPlayerRoomOwner(), joining, origin});
    PlayersManager::Instance().OnLocalPlayerStartsGameplay();
  }
};

inline void BuildStandInScene(platform::Scene&) {
  auto root = platform::SceneObject::Create("AppRoot");
  // The root stays inactive while it is put together, so that Awake, which uses screens and lobby
  // at once, runs only after both are set.
  root->SetActive(false);
  AddOnlineComponents(*root);
  auto screens = BuildAppScreens(root, FillLobbyScreens);
  auto lobby = BuildLobbyObjects(root, screens);
  auto app = root->AddComponent<LobbyTestAppRoot>();
  app->screens = screens;
  app->lobby = lobby;
  root->SetActive(true);
}

// The lobby's fixture on the stand-in's scene instead of the app scene.
struct StandInLobbyDuo : LobbyDuo {
  explicit StandInLobbyDuo(int devices = 2)
      : LobbyDuo(
            devices, {}, 1,
            [](platform::sim::HarnessConfig& config) {
              config.install = [](platform::Device& device) {
                RegisterGameContent(device.GetEngine());
                device.GetEngine().RegisterScene(STAND_IN_SCENE, BuildStandInScene);
              };
            },
            false) {
    // The install hook only registers the scene, so each device has to load it here, once the base
    // has built the harness.
    for (int device = 0; device < devices; ++device)
      harness->On(device, [](platform::Device& each) { each.GetEngine().LoadSceneNow(STAND_IN_SCENE); });
  }
  platform::Ref<LobbyTestAppRoot> StandIn(int device) {
    return On(device, [] { return platform::Device::Current().GetEngine().FindObjectOfType<LobbyTestAppRoot>(); });
  }
};

}  // namespace lobby::testing
