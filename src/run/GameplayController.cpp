/*
 * Drives a run shared by two devices from loading the world to the return to the lobby. StartGame
 * loads the world, the car's arrival leads to the intro, or straight to play when joining, and
 * StartGameplay follows once both devices are ready. During play it passes events between
 * segments, enemies, cameras, HUD and the networked run data, and carries the pause and
 * role-switch handshakes. Death, leaving and a tutorial restart stop play, and CleanScene then
 * unloads the world. _running, _playing, _joiningGame and _deathHandled decide which steps an
 * event may still trigger.
 */
#include "run/GameplayController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "app/DebugInfos.h"
#include "app/analytics/QyrAnalytics.h"
#include "app/debug/DebugCanvasHandler.h"
#include "app/screens/ScreensManager.h"
#include "combat/AutomaticRifle.h"
#include "combat/CamerasController.h"
#include "combat/CarController.h"
#include "combat/EnemiesController.h"
#include "combat/EnemyBoss.h"
#include "combat/EnemyPinata.h"
#include "combat/EnemyRobot.h"
#include "combat/ExplosionsManager.h"
#include "combat/FPSController.h"
#include "combat/GyroData.h"
#include "combat/ScreenShakesManager.h"
#include "combat/SwitchCameraManager.h"
#include "online/PlayersManager.h"
#include "online/QyrRealtime.h"
#include "online/UserDataManager.h"
#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "progression/GarageCarConfigs.h"
#include "progression/InventoryManager.h"
#include "progression/LeaderboardManager.h"
#include "progression/MissionManager.h"
#include "run/CutsceneIntroManager.h"
#include "run/DeathScreen.h"
#include "run/DuoToBeatController.h"
#include "run/GameplayRealtimeData.h"
#include "run/GlobalSpeedManager.h"
#include "run/InGameUIController.h"
#include "run/IntroManager.h"
#include "run/LandscapeController.h"
#include "run/PauseScreen.h"
#include "run/SegmentsManager.h"
#include "run/SwitchController.h"
#include "run/TutorialManager.h"

// Has to run before StartGame. The component lookups come first because the subscriptions use
// them. The car's own coin and death events are not connected here: each run brings a new car, so
// SetupCarAndDependentSystems does that.
void GameplayController::Init(DebugCanvasHandler& debugCanvasHandler) {
  _debugCanvasHandler = platform::Ref<DebugCanvasHandler>::FromThis(&debugCanvasHandler);
  _landscapeController = GetComponent<LandscapeController>();
  _globalSpeedManager = GetComponent<GlobalSpeedManager>();
  _gameplayRealtimeData = GetComponent<GameplayRealtimeData>();
  _tutorialManager = GetComponent<TutorialManager>();
  _switchController = GetComponent<SwitchController>();

  _debugCanvasHandler->OnNoDamageToggleEvent.Subscribe(this, &GameplayController::OnNoDamageCheatToggle);
  _debugCanvasHandler->OnNoDeathToggleEvent.Subscribe(this, &GameplayController::OnNoDeathCheatToggle);
  _debugCanvasHandler->OnNoEnemiesToggleEvent.Subscribe(this, &GameplayController::OnNoEnemiesCheatToggle);
  _debugCanvasHandler->OnOneByOneEnemiesToggleEvent.Subscribe(this, &GameplayController::OnOneByOneEnemiesCheatToggle);
  _globalSpeedManager->OnCurrentSpeedUpdateEvent.Subscribe(this, &GameplayController::OnCurrentSpeedUpdate);
  _gameplayRealtimeData->OnPauseStateChangedEvent.Subscribe(this, &GameplayController::OnPauseStateChanged);
  CarController::OnNewCarInstanciatedEvent().Subscribe(this, &GameplayController::OnNewCarInstantiated);
  _segmentsManager->OnPlayerEnterSegment.Subscribe(this, &GameplayController::OnPlayerEnterSegment);
  _gameplayRealtimeData->OnImpulseShakeChangedFromNetworkEvent.Subscribe(
      this, &GameplayController::OnImpulseShakeChangedFromNetworkEvent);
  _inGameUIController->OnShootButtonStateChangedEvent.Subscribe(this, &GameplayController::OnShootButtonStateChanged);
  AutomaticRifle::OnIsShootingChanged().Subscribe(this, &GameplayController::OnIsShootingChanged);
  _gameplayRealtimeData->OnIsShootingChangedEvent.Subscribe(this, &GameplayController::OnIsShootingChanged);
  _enemiesController->OnEnemyKilledEvent.Subscribe(this, &GameplayController::OnEnemyKilled);
  _enemiesController->OnSpawnExplosionRequestEvent.Subscribe(this, &GameplayController::OnSpawnExplosionRequest);
  _segmentsManager->OnStartSpawnEnemiesEvent.Subscribe(this, &GameplayController::OnStartSpawnEnemies);
  _segmentsManager->OnStopSpawningEnemiesEvent.Subscribe(this, &GameplayController::OnStopSpawningEnemies);
  _segmentsManager->OnPinataMustLeaveEvent.Subscribe(this, &GameplayController::OnPinataMustLeave);
  CarController::OnCollisionWithDamageSourceEvent().Subscribe(this, &GameplayController::OnCollisionWithDamageSource);
  _enemiesController->OnPinataAddCoinsEvent.Subscribe(this, &GameplayController::OnPinataAddCoins);
  _enemiesController->OnBonusPinataKilledEvent.Subscribe(this, &GameplayController::OnBonusPinataKilled);
  _inGameUIController->OnSwitchButtonClickedEvent.Subscribe(this, &GameplayController::OnSwitchButtonClicked);
  _camerasController->_switchCameraManager->OnSwitchTransitionAnimationDoneEvent.Subscribe(
      this, &GameplayController::OnSwitchTransitionAnimationDoneEvent);
  _switchController->OnSwitchStateChangeEvent.Subscribe(this, &GameplayController::OnSwitchStateChange);
  _inGameUIController->OnPauseButtonClickedEvent.Subscribe(this, &GameplayController::OnPauseButtonClicked);
  const platform::Ref<PauseScreen>& pauseScreen = _screensManager->PauseScreenRef();
  pauseScreen->OnResumeClickEvent.Subscribe(this, &GameplayController::OnResumeButtonClicked);
  pauseScreen->OnSettingsClickEvent.Subscribe(this, &GameplayController::OnSettingsClicked);
  pauseScreen->OnLeaveGameClickEvent.Subscribe(this, &GameplayController::OnLeaveGameClicked);
  _screensManager->DeathScreenRef()->OnReturnToLobbyClickEvent.Subscribe(
      this, &GameplayController::OnDeathScreenReturnToLobbyClick);
  _gameplayRealtimeData->OnLeaveGameEvent.Subscribe(this, &GameplayController::OnLeaveGameRealtimeEvent);
  _gameplayRealtimeData->OnTutoRestartEvent.Subscribe(this, &GameplayController::OnTutoRestartEvent);
  _segmentsManager->OnPlayerPseudoCoordinateChangedEvent.Subscribe(
      this, &GameplayController::OnPlayerPseudoCoordinateChanged);
  _gameplayRealtimeData->OnCurrentGameScoreChangedEvent.Subscribe(this, &GameplayController::OnCurrentGameScoreChanged);
  _gameplayRealtimeData->OnCurrentGameCoinsChangedEvent.Subscribe(this, &GameplayController::OnCurrentGameCoinsChanged);
  Enemy::OnEnemyInstantiatedEvent().Subscribe(this, &GameplayController::OnEnemyInstantiated);
  EnemyPinata::OnPinataLeavingEvent().Subscribe(this, &GameplayController::OnPinataLeaving);
  _tutorialManager->OnTutoDoneEvent.Subscribe(this, &GameplayController::OnTutorialEnded);
  _enemiesController->OnEnnemyDestroyedEvent.Subscribe(this, &GameplayController::OnEnnemyDestroyed);
  SubscribeTutorialRelays();
  CarController::OnHealthValueChangedEvent().Subscribe(this, &GameplayController::OnHealthValueChanged);
}

void GameplayController::SubscribeTutorialRelays() {
  using Complete = TutorialManager::AnimationComplete;
  TutorialManager& tuto = *_tutorialManager;
  // Captured as a raw pointer, so the HUD has to live as long as these subscriptions. The
  // completion callbacks are handed on to it and not called here.
  InGameUIController* hud = _inGameUIController.Get();
  tuto.OnDriverGetReadyEvent.Subscribe([hud](Complete done) { hud->ShowTutoDriverGetReady(std::move(done)); });
  tuto.OnDriverMoveIncentiveEvent.Subscribe([hud] { hud->ShowTutoDriverTiltIncentive(); });
  tuto.OnDriverMoveSuccessEvent.Subscribe([hud](Complete done) { hud->ShowTutoDriverTiltSuccess(std::move(done)); });
  tuto.OnDriverAcceptSwitchIncentiveEvent.Subscribe([hud] { hud->ShowTutoDriverAcceptSwitchIncentive(); });
  tuto.OnShooterGetReadyEvent.Subscribe([hud](Complete done) { hud->ShowTutoShooterGetReady(std::move(done)); });
  tuto.OnShooterAimIncentiveEvent.Subscribe([hud] { hud->ShowTutoShooterAimIncentive(); });
  tuto.OnShooterAimSuccessEvent.Subscribe([hud](Complete done) { hud->ShowTutoShooterAimSuccess(std::move(done)); });
  tuto.OnShooterShootIncentiveEvent.Subscribe([hud] { hud->ShowTutoShooterShootIncentive(); });
  tuto.OnShooterShootSuccessEvent.Subscribe(
      [hud](Complete done) { hud->ShowTutoShooterShootSuccess(std::move(done)); });
  // Goes through a method and not straight to the HUD, because this step also starts a wave of
  // enemies.
  tuto.OnShooterKillRobotsIncentiveEvent.Subscribe(this, &GameplayController::OnShooterKillRobotsIncentive);
  tuto.OnShooterKillRobotsSuccessEvent.Subscribe(
      [hud](Complete done) { hud->ShowTutoShooterKillRobotsSuccess(std::move(done)); });
  tuto.OnShooterAskSwitchIncentiveEvent.Subscribe([hud] { hud->ShowTutoShooterAskSwitchIncentive(); });
  tuto.OnSwitchSuccessEvent.Subscribe([hud](Complete done) { hud->ShowTutoSwitchSuccess(std::move(done)); });
}

// Clears what the last run left in the flags, then loads the world; the rest follows in
// OnWorldSceneLoaded and OnNewCarInstantiated. A fresh start sets the shared counters to zero,
// while a joining device leaves them alone because its mate's run is using them.
// _carArrivedBeforeRun is kept on purpose: it marks a car that is meant for this run.
void GameplayController::StartGame(bool isLocalPlayerRoomOwner, bool isJoiningGame, const std::string& debugFrom) {
  DebugInfos::Instance().AddStartNewGame(debugFrom);
  PlayersManager& players = PlayersManager::Instance();
  _running = true;
  _joiningGame = isJoiningGame;
  _inTutorialMode = players.IsTutorialMode();
  _isLocalPlayerRoomOwner = isLocalPlayerRoomOwner;
  _worldSceneLoaded = false;
  _cleanningSceneProcessDoneAlready = false;
  _deathHandled = false;
  // Negative means that no pinata is waiting to be logged; see LogPinataDistance.
  _lastPinataSpawnDistance = -1;
  if (isJoiningGame) {
    players.OnForceStartsGameplay();
  } else {
    players.OnLocalPlayerStartsGameplay();
    _gameplayRealtimeData->ResetCurrentGameCoins();
    _gameplayRealtimeData->SetCurrentGameScore(0);
    _gameplayRealtimeData->ResetCurrentGameRobotKillCount();
    _gameplayRealtimeData->ResetCurrentGameBossKillCount();
    _gameplayRealtimeData->ResetCurrentGamePinataKillCount();
    _gameplayRealtimeData->SetIsShooting(false);
    _gameplayRealtimeData->SetDistanceTraveledInTuto(0);
    _gameplayRealtimeData->SetResultsWritten(false);
    SetLocalPlayerPauseState(PauseStateEnum::Unpaused);
  }
  _landscapeController->Init();
  _screensManager->ShowTransitionScreen(TransitionScreen::InitParams{true, "Création de la partie"});
  QyrAnalytics::GameEvent("Start");
  auto self = platform::Ref<GameplayController>::FromThis(this);
  // The load ends later, so the callback holds a Ref and checks it in case this controller is gone
  // by then.
  GetSceneObject().GetEngine().LoadScene(_worldScene, platform::LoadSceneMode::Additive, [self](platform::Scene&) {
    if (self) self->OnWorldSceneLoaded();
  });
}

void GameplayController::OnWorldSceneLoaded() {
  _worldSceneLoaded = true;
  _skyCube = GetSceneObject().GetEngine().FindWithTag(SKY_CUBE_TAG);
  _landscapeController->ShowLandscape();
  _camerasController->OnStartGame();
  if (PlayersManager::Instance().IsLocalPlayerDriver()) {
    _camerasController->SetCameraAsDriver();
  } else {
    _camerasController->SetCameraAsShooter();
  }

  // World and car can arrive in either order, and the later one starts play on a joining device:
  // this branch if the car is here already, otherwise OnNewCarInstantiated once it sees the world
  // loaded.
  if (_joiningGame) {
    if (_playerCar) {
      SetupCarAndDependentSystems();
      StartGameplay();
    }
    return;
  }
  // The room owner alone creates the car, so the room gets one and not two. The guest plays the
  // intro from here for a car that came before its run; the exchange reads and clears that mark in
  // one step, so it serves a single run.
  if (_isLocalPlayerRoomOwner) {
    CreatePlayerCar();
  } else if (std::exchange(_carArrivedBeforeRun, false) && _playerCar) {
    PlayIntro();
  }
}

// Used at the start of a run and again by OnReconnection. A missing config list or an unknown car
// name logs an error and falls back to DEFAULT_CAR_PREFAB, so the run still gets a car.
void GameplayController::CreatePlayerCar() {
  const std::string carName = PlayersManager::Instance().GetLocalPlayerSelectedCar();
  const GarageCarConfig* config = _garageCarConfigs ? _garageCarConfigs->GetCarConfigByCarName(carName) : nullptr;
  std::string prefab = DEFAULT_CAR_PREFAB;
  if (config) {
    prefab = config->GameplayPrefab;
  } else {
    platform::LogError("GameplayController::OnWorldSceneLoaded : Config issue: car '" + carName +
                       "' is not linked to a gameplay prefab");
  }
  // Every device learns of the car through its creation event, the creating one included.
  QyrInstantiateOptions options;
  // The car must survive one device leaving and must be able to change owner: the driver's device
  // takes it over through RequestOwnerShip, and the other device does so after a role switch. It
  // goes when the last client has left.
  options.flags.ownedByClient = false;
  options.flags.preventOwnershipTakeover = false;
  options.flags.destroyWhenOwnerLeaves = false;
  options.flags.destroyWhenLastClientLeaves = true;
  QyrRealtime::Instantiate(prefab, options);
}

// Meets three cases: the car of the current run, one created early for the next run, and one
// announced again after this device rejoined the room. The setup is done for each of them, since
// the announced car may be a new object; the checks after it decide whether an intro or play
// begins.
void GameplayController::OnNewCarInstantiated(platform::Ref<CarController> car) {
  _playerCar = std::move(car);
  SetupCarAndDependentSystems();
  if (_cleanningSceneProcessDoneAlready) {
    // The next run's car, created by the mate before this device has left the run that ended: that run
    // picks it up once its world is loaded.
    _carArrivedBeforeRun = true;
    return;
  }
  if (_running && !_playing) {
    // A car announced again behind the death screen (the device rejoined the room) changes nothing.
    if (_deathHandled) return;
    // A joining device skips the intro. If its world is still loading nothing starts here, and
    // OnWorldSceneLoaded finds the car later.
    if (!_joiningGame) {
      PlayIntro();
    } else if (_worldSceneLoaded) {
      StartGameplay();
    }
    return;
  }
  _playerCar->SetStartingColor(PlayersManager::Instance().GetLocalPlayerColor());
  // Play was already under way, so the car may have died while this device was out of the room.
  if (_playing) HandleDeathMissedWhileAway();
}

void GameplayController::SetupCarAndDependentSystems() {
  CarController& car = *_playerCar;
  // Setup can run twice for one car: a joining device does it at the announcement and again when
  // the world has loaded. Unsubscribing first keeps a single subscription; with two, one pickup
  // would add two coins.
  car.OnCoinPickedUpEvent.Unsubscribe(this, &GameplayController::OnCoinPickedUp);
  car.OnCoinPickedUpEvent.Subscribe(this, &GameplayController::OnCoinPickedUp);
  car.OnDeathEvent.Unsubscribe(this, &GameplayController::OnPlayerDeath);
  car.OnDeathEvent.Subscribe(this, &GameplayController::OnPlayerDeath);

  car.AttachShooterCamera(*_camerasController->_shooterCamera);
  car.AttachDriverCamera(*_camerasController->_driverCamera);
  car.AttachDriverCamera(*_camerasController->_switchCamera);

  auto path = car.GetComponentInChildren<platform::camerarig::WaypointPath>(true);
  if (!path) {
    platform::LogError("GameplayController::SetupCarAndDependentSystems : no camera path is linked to the car");
  } else {
    _camerasController->_switchCameraManager->ResetCamera(path);
  }

  if (car._automaticRifleController) car._automaticRifleController->Init(_projectilesRoot);
  _enemiesController->SetPlayerCarTransform(car.GetSceneObjectRef());
  _FPSController->_automaticRifle = car._automaticRifleController;

  if (PlayersManager::Instance().IsLocalPlayerDriver()) car.RequestOwnerShip();

  // The toggle events reach just the car that exists when they fire, so a car that comes later is
  // given the present values here.
  OnNoDeathCheatToggle(_debugCanvasHandler->NoDeathToggleValue());
  OnNoDamageCheatToggle(_debugCanvasHandler->NoDamageToggleValue());
}

// First step of a chain: the end of the cutscene calls OnCutSceneEnded, which starts the intro
// manager, and OnIntroFinished then reports this device ready. Each handler removes its own
// subscription, so one end event moves the chain on once.
void GameplayController::PlayIntro() {
  // A car announced again during the intro (the device rejoined the room) starts the intro over.
  _cutsceneIntroManager->OnCutSceneEndedEvent.Unsubscribe(this, &GameplayController::OnCutSceneEnded);
  _introManager->OnIntroFinishedEvent.Unsubscribe(this, &GameplayController::OnIntroFinished);
  _screensManager->HideTransitionScreen();
  PlayersManager::Instance().OnLocalPlayerStartsPlayIntro();
  _playerCar->SetStartingColor(PlayersManager::Instance().GetLocalPlayerColor());
  // Subscribed before the cutscene starts, so that even an immediate end is heard.
  _cutsceneIntroManager->OnCutSceneEndedEvent.Subscribe(this, &GameplayController::OnCutSceneEnded);
  _cutsceneIntroManager->PlayIntro(_playerCar->GetSceneObjectRef());
}

void GameplayController::OnCutSceneEnded() {
  _cutsceneIntroManager->OnCutSceneEndedEvent.Unsubscribe(this, &GameplayController::OnCutSceneEnded);
  _introManager->OnIntroFinishedEvent.Subscribe(this, &GameplayController::OnIntroFinished);
  _introManager->StartIntro();
}

void GameplayController::OnIntroFinished() {
  _introManager->OnIntroFinishedEvent.Unsubscribe(this, &GameplayController::OnIntroFinished);
  PlayersManager& players = PlayersManager::Instance();
  players.OnLocalPlayerInGameplayReady();
  // A mate that joined during this intro, or started while this device was out of the room, plays already
  // and sends no state that would start this device.
  if (players.MateHandler().CurrentState() == QyrPlayerStateEnum::Playing) StartGameplay();
}

// The synchronised start. Say device A is ready first: it waits here. When B becomes ready, that
// state starts A, and A's change to Playing then starts B. A mate state that comes before this
// device is ready starts nothing.
void GameplayController::OnMateStateUpdate(QyrPlayerStateEnum mateState) {
  DebugInfos::Instance().AddMateStateChange("GameplayController::OnMateStateUpdate");
  if (!_running) {
    platform::LogError(
        "GameplayController::OnMateStateUpdate : You should not transmit mate state update to gameplay controller if "
        "not running");
    return;
  }
  if (_playing) return;
  const bool mateReady = mateState == QyrPlayerStateEnum::InGameplayReady || mateState == QyrPlayerStateEnum::Playing;
  if (mateReady && PlayersManager::Instance().IsLocalPlayerInGameplayReady()) StartGameplay();
}

// Starts the systems along one of two paths. The join path brings them to the point the mate's run
// has reached, the other starts them from the beginning. After that both set up the duo widget,
// cheats, switch and pause state in the same way.
void GameplayController::StartGameplay() {
  DebugInfos::Instance().AddStartGamePlay();
  // Set early because the death check at the end, and pause changes arriving from the mate, act
  // only during play.
  _playing = true;
  PlayersManager& players = PlayersManager::Instance();
  players.OnLocalPlayerStartsPlaying();
  _gyroData->GetSceneObject().SetActive(true);

  const bool isDriver = players.IsLocalPlayerDriver();
  if (!isDriver) _FPSController->RequestOwnerShip();
  const platform::Ref<AutomaticRifle> rifle = _playerCar->_automaticRifleController;
  if (_joiningGame) {
    // The segments go first: they return the coordinate from which the landscape is placed further
    // down.
    const float lastCoordinate = _segmentsManager->OnPlayerJoin(isDriver, _inTutorialMode);
    _enemiesController->OnSwitch();
    _inGameUIController->OnPlayerJoin(isDriver, _inTutorialMode);
    // A device new to the run still shows the scene's texts: show the shared counters as they stand.
    _inGameUIController->OnScoreChanged(_gameplayRealtimeData->GetCurrentGameScore());
    _inGameUIController->OnCoinPickedUp(_gameplayRealtimeData->GetCurrentGameCoins());
    _globalSpeedManager->OnPlayerJoin(isDriver, _inTutorialMode);
    _gyroData->StartGameplay(isDriver);
    _FPSController->StartGameplay(rifle);
    _landscapeController->OnPlayerJoin(lastCoordinate);
    if (_inTutorialMode) _tutorialManager->OnPlayerJoin(isDriver, _isLocalPlayerRoomOwner);
    _playerCar->SetStartingColor(players.GetLocalPlayerColor());
  } else {
    _segmentsManager->StartGameplay(isDriver, _inTutorialMode);
    _enemiesController->_isLocalPlayerShooter = !isDriver;
    _inGameUIController->StartGameplay(isDriver, _inTutorialMode, true);
    _globalSpeedManager->StartGameplay(isDriver, _inTutorialMode);
    _gyroData->StartGameplay(isDriver);
    _FPSController->StartGameplay(rifle);
    if (_inTutorialMode) _tutorialManager->StartTutorial(isDriver, _isLocalPlayerRoomOwner);
  }
  // Fetches the list again for each run. In the tutorial the widget is prepared but kept hidden
  // until OnTutorialEnded shows it.
  _duoToBeatController->Init();
  _duoToBeatController->SetWidgetVisibility(!_inTutorialMode);
  CopyEnemiesCheats();
  _switchController->ResetSwitch(_isLocalPlayerRoomOwner);
  // A joining device starts paused, with the pause screen, so that both players resume together; so does a
  // device whose mate is paused already (the mate joined, or saw this device leave).
  const bool matePaused = !_joiningGame && GetMatePauseState() == PauseStateEnum::Paused;
  PauseGame(_joiningGame || matePaused, matePaused);
  // Cleared this late because the path and the pause decision above still read it.
  _joiningGame = false;
  // A joining device can find a car that is dead already, with a death event that fired before it
  // was listening.
  HandleDeathMissedWhileAway();
}

void GameplayController::OnReconnection() {
  // The slot and the state were written while out of the room, where writes are dropped. Before play the
  // car's new announcement replays the intro and the synchronised start follows.
  if (_playing) {
    PlayersManager::Instance().OnLocalPlayerStartsPlaying();
    // After a second drop the earlier routine may still be waiting; stopping it leaves one writer
    // of the slot.
    StopRoutine(_pauseSlotRestore);
    _pauseSlotRestore = StartRoutine(WritePausedOnceBound());
    if (_inTutorialMode) {
      StopRoutine(_tutorialRejoin);
      _tutorialRejoin = StartRoutine(RejoinTutorialOnceBound());
    }
  } else if (_running && !_joiningGame && _isLocalPlayerRoomOwner && _worldSceneLoaded && !RoomHoldsCar()) {
    // The car's creation went out with the link before it reached the room.
    CreatePlayerCar();
  }
  if (!PlayersManager::Instance().IsLocalPlayerDriver()) _FPSController->RequestOwnerShip();
  CopyEnemiesCheats();
}

// The model has to be bound to the room before the write, or the write is lost. The device comes
// back as Paused, so that play goes on through the usual resume of both players. _playing is
// checked after the wait because the run may have ended in the meantime.
platform::Routine GameplayController::WritePausedOnceBound() {
  co_await platform::WaitUntil{[this] {
    const auto* model = _gameplayRealtimeData->Model();
    return model && model->IsBound();
  }};
  // The routine drops its own handle before it acts, so a later StopRoutine has no finished
  // routine to deal with.
  _pauseSlotRestore = {};
  if (_playing) SetLocalPlayerPauseState(PauseStateEnum::Paused);
}

// The tutorial has a model of its own, so its binding is waited for separately from that of the
// run data.
platform::Routine GameplayController::RejoinTutorialOnceBound() {
  const platform::WaitUntil bound{[this] {
    const auto* model = _tutorialManager->Model();
    return model && model->IsBound();
  }};
  co_await bound;
  _tutorialRejoin = {};
  // The room's model came back without change events: a step the mate took meanwhile is met only here.
  if (_playing && _inTutorialMode)
    _tutorialManager->OnPlayerJoin(PlayersManager::Instance().IsLocalPlayerDriver(), _isLocalPlayerRoomOwner);
}

// Looks through the room's objects and not at _playerCar, because that reference can point to a
// car whose creation never reached the room. One car is enough, whoever created it.
bool GameplayController::RoomHoldsCar() const {
  const auto realtime = QyrRealtime::Instance();
  if (!realtime) return false;
  // The room's objects are in place at the rejoin, before their first frame.
  for (const auto& object : realtime->NetworkedObjects())
    if (object->GetComponent<CarController>()) return true;
  return false;
}

void GameplayController::OnPlayerDeath() {
  // The car's death reaches a device once more when it comes back to a dead car or the car is set up again.
  if (!_running || _deathHandled) return;
  // Set before the work below, so that a death reported again while it runs is ignored.
  _deathHandled = true;
  DebugInfos::Instance().AddPlayerDied();
  // Read now: a new run's reset or a late write must not change what this death records.
  const RunResults results{_gameplayRealtimeData->GetCurrentGameScore(), _gameplayRealtimeData->GetCurrentGameCoins(),
                           _gameplayRealtimeData->GetCurrentGameRobotKillCount(),
                           _gameplayRealtimeData->GetCurrentGameBossKillCount(),
                           _gameplayRealtimeData->GetCurrentGamePinataKillCount()};
  // A device started again after writing its results comes back to the same death: it shows the screen only.
  const bool writeResults = _inTutorialMode || !_gameplayRealtimeData->GetResultsWritten();
  // Sent by the room owner alone, so one defeat of the duo is not logged by both devices. The
  // false marks a pinata that was still alive when the car died.
  if (writeResults && PlayersManager::Instance().IsLocalPlayerRoomOwner()) {
    LogPinataDistance(false);
    QyrAnalytics::GameEvent("Defeat", AnalyticsParameters{{"score", results.score}, {"sc", results.coins}});
  }
  // Comes before the tutorial branch, so the systems are frozen and the HUD is hidden for a
  // restart as well as for the death screen.
  StopGameplay();
  if (_inTutorialMode) {
    QyrAnalytics::TutoEvent("Reset");
    // One restart per death: the room owner alone toggles, so each device sees one change.
    if (_isLocalPlayerRoomOwner) _gameplayRealtimeData->RaiseTutoRestartFlag();
    return;
  }
  ShowDeathScreenAndResults(results, writeResults);
}

// The caller does not wait for this: the screen is shown first, and the network calls run behind
// it. The total is therefore worked out here; with 120 coins in the inventory and 30 earned it
// shows 150 before the credit has been sent. A score equal to the high score is not a new best.
platform::FireAndForget GameplayController::ShowDeathScreenAndResults(RunResults results, bool writeResults) {
  const InventoryManager& inventory = InventoryManager::Instance();
  _screensManager->ShowDeathScreen(
      DeathScreen::InitParams{results.score, results.coins, inventory.GetSoftCurrencyAmount() + results.coins, true,
                              LeaderboardManager::Instance().GetCurrentHighScore() < results.score});
  if (!writeResults) co_return;
  // Marked before the calls: a device started again during them must not credit the coins twice.
  _gameplayRealtimeData->SetResultsWritten(true);
  co_await ProcessEndGameResults(results);
}

// Each awaited call and the score update has its own try block, so a failure is logged and the
// later steps still run. The inventory is refreshed last, after the coins and the mission progress
// have been sent.
platform::Task<void> GameplayController::ProcessEndGameResults(RunResults results) {
  const auto failed = [](const char* step, const std::exception& error) {
    platform::LogError(std::string("GameplayController::ProcessEndGameResults : ") + step + " failed: " + error.what());
  };
  MissionManager& missions = MissionManager::Instance();
  try {
    UserDataManager::OnNewScore(results.score, _isLocalPlayerRoomOwner);
  } catch (const std::exception& error) {
    failed("OnNewScore", error);
  }
  if (results.coins > 0) {
    try {
      co_await PlayFabInventoryUtils::AddSoftCurrency(results.coins);
    } catch (const std::exception& error) {
      failed("AddSoftCurrency", error);
    }
    // Outside the try block, so the objective advances by the coins picked up even when crediting
    // them failed.
    missions.SetActiveObjectiveCoin(results.coins);
  }
  missions.SetActiveObjectiveKillRobot(results.robotKills);
  missions.SetActiveObjectiveKillBoss(results.bossKills);
  missions.SetActiveObjectiveKillPinata(results.pinataKills);
  try {
    co_await missions.UpdatePlayerMissionProgress();
  } catch (const std::exception& error) {
    failed("UpdatePlayerMissionProgress", error);
  }
  try {
    co_await InventoryManager::Instance().RefreshInventory();
  } catch (const std::exception& error) {
    failed("RefreshInventory", error);
  }
}

// A death event that fired while this device was away is not heard, so the car's own state is
// asked instead. If the death was handled before, _deathHandled makes the call end at once.
void GameplayController::HandleDeathMissedWhileAway() {
  if (_playing && _playerCar && _playerCar->IsDead()) OnPlayerDeath();
}

// Logs a pinata at most once. One that appeared at 1200 and was killed at 1350 gives 1200 and
// 1350; one that left alive gives 1200 and -1. The reset at the end blocks another entry until the
// next pinata appears.
void GameplayController::LogPinataDistance(bool killed) {
  if (_lastPinataSpawnDistance < 0) return;
  const float killDistance = killed ? _segmentsManager->DistanceTraveled() : -1.0f;
  QyrAnalytics::GameEvent(
      "Pinata", AnalyticsParameters{{"SpawnDistance", _lastPinataSpawnDistance}, {"KillDistance", killDistance}});
  _lastPinataSpawnDistance = -1;
}

// Writes this device's slot, freezes or releases the systems and shows or hides the pause screen.
// pausedByMate goes to the screen and has no other effect. A start of play also comes through here
// with false, which releases the systems.
void GameplayController::PauseGame(bool pause, bool pausedByMate) {
  // A pause ends this device's countdown, which would otherwise write Resumed over it.
  StopRoutine(_resumeTimer);
  SetLocalPlayerPauseState(pause ? PauseStateEnum::Paused : PauseStateEnum::Unpaused);
  PauseSystems(pause);
  if (!pause) {
    // Both resume together, so the mate plays again: a request it made while this device was away stands.
    _switchController->FollowMateRequest();
    _screensManager->HidePauseScreen();
    return;
  }
  _screensManager->ShowPauseScreen(PauseScreen::InitParams{_gameplayRealtimeData->GetCurrentGameScore(),
                                                           _gameplayRealtimeData->GetCurrentGameCoins(), pausedByMate});
  // The marks depend on both slots, and the mate's may hold something other than Unpaused when the
  // screen opens, so they are set now without waiting for the next change.
  RefreshResumeMarks();
}

// Freezes or releases the systems without touching the shared slots. A role switch and the end of
// a run rely on that: the mate does not see them as a pause.
void GameplayController::PauseSystems(bool paused) {
  _segmentsManager->Pause(paused);
  _enemiesController->Pause(paused);
  _explosionsManager->_paused = paused;
  _landscapeController->Pause(paused);
  _globalSpeedManager->Pause(paused);
  _gyroData->_paused = paused;
  _FPSController->Pause(paused);
  _inGameUIController->LockInteractableUI(paused);
  _tutorialManager->Pause(paused);
  if (_playerCar) _playerCar->Pause(paused);
  // A shot held down must not go on through the pause. Releasing the pause does not start the
  // shooting again.
  if (paused) _FPSController->StopShooting();
}

// Returns at once when play has not begun or has ended, so steps that follow each other, such as a
// death and then leaving, can each call it. It freezes the systems but leaves the world loaded;
// CleanScene takes that down.
void GameplayController::StopGameplay() {
  if (!_playing) return;
  DebugInfos::Instance().AddStopGameplay();
  _playing = false;
  // A countdown left running would write Resumed after the end of the run.
  StopRoutine(_resumeTimer);
  PauseSystems(true);
  _inGameUIController->Hide();
}

// The run data holds one slot for the room owner and one for the guest. A device writes its own
// and reads the other as the mate's. The choice follows room ownership and not the driving role,
// so a role switch does not exchange the slots.
GameplayController::PauseStateEnum GameplayController::GetLocalPlayerPauseState() const {
  return _isLocalPlayerRoomOwner ? _gameplayRealtimeData->GetRoomOwnerPauseState()
                                 : _gameplayRealtimeData->GetRoomGuestPauseState();
}

GameplayController::PauseStateEnum GameplayController::GetMatePauseState() const {
  return _isLocalPlayerRoomOwner ? _gameplayRealtimeData->GetRoomGuestPauseState()
                                 : _gameplayRealtimeData->GetRoomOwnerPauseState();
}

void GameplayController::SetLocalPlayerPauseState(PauseStateEnum state) {
  if (_isLocalPlayerRoomOwner) {
    _gameplayRealtimeData->SetRoomOwnerPauseState(state);
  } else {
    _gameplayRealtimeData->SetRoomGuestPauseState(state);
  }
}

// The receiving side of the pause handshake. A slot goes from Paused through ResumeRequested,
// Resuming and Resumed to Unpaused, and a device takes its next step when the mate's slot changes.
// A change of its own slot just refreshes the marks, otherwise it would answer itself.
void GameplayController::OnPauseStateChanged(bool fromRoomOwner, PauseStateEnum value) {
  const PauseStateEnum local = GetLocalPlayerPauseState();
  if (_playing && fromRoomOwner != _isLocalPlayerRoomOwner) {
    switch (value) {
      case PauseStateEnum::Paused:
        // A mate paused again during the resume (a focus loss, a drop) would wait for this device's answer
        // for ever: this device goes back to its pause view too, and both resume together later.
        if (local == PauseStateEnum::Unpaused || local == PauseStateEnum::Resuming || local == PauseStateEnum::Resumed)
          PauseGame(true, true);
        break;
      case PauseStateEnum::ResumeRequested:
      case PauseStateEnum::Resuming:
        // Say A asks to resume first and B second. B's request starts the countdown on A. B gets
        // no further request, so A's change to Resuming is what starts the countdown on B; that is
        // why both values lead here.
        if (local == PauseStateEnum::ResumeRequested) StartResumeTimer();
        break;
      case PauseStateEnum::Unpaused:
      case PauseStateEnum::Resumed:
        // The device that finishes first waits in Resumed. When the second one gets there, its
        // Resumed releases the first, which writes Unpaused, and that value releases the second.
        // Leaving out either value would keep one device paused.
        if (local == PauseStateEnum::Resumed) PauseGame(false, false);
        break;
      default:
        platform::LogError("GameplayController OnPauseStateChanged: " + std::to_string(static_cast<int>(value)) +
                           " Case not handled yet !");
        break;
    }
  }
  // Done for a change of either slot, because the button display takes both players' states.
  RefreshResumeMarks();
}

void GameplayController::RefreshResumeMarks() {
  const PlayersManager& players = PlayersManager::Instance();
  _screensManager->PauseScreenRef()->UpdateResumeButtonDisplay(
      GetLocalPlayerPauseState(), players.IsLocalPlayerConnected(), GetMatePauseState(), players.IsMateConnected());
}

void GameplayController::OnPauseButtonClicked() {
  // Accepted from Unpaused alone, so a click cannot write Paused over a resume that is under way.
  if (_playing && GetLocalPlayerPauseState() == PauseStateEnum::Unpaused) PauseGame(true, false);
}

// Announces the wish and starts nothing by itself. The countdown begins in OnPauseStateChanged
// when the mate's slot answers, which also works if the mate asked first.
void GameplayController::OnResumeButtonClicked() {
  SetLocalPlayerPauseState(PauseStateEnum::ResumeRequested);
}

void GameplayController::OnSettingsClicked() {
  _screensManager->ShowSettingsUI(false);
}

void GameplayController::StartResumeTimer() {
  // Written before the routine starts, so it cannot overwrite the Resumed that ends the countdown.
  // The mate also takes it as the signal for its own countdown.
  SetLocalPlayerPauseState(PauseStateEnum::Resuming);
  StopRoutine(_resumeTimer);
  _resumeTimer = StartRoutine(
      ResumeTimer(static_cast<float>(_resumeTextDisplayedInSecondsMaxValue), _resumeDurationSpeedInSeconds));
}

// Despite its name, speed is the length of the whole countdown in seconds, and elapsed runs from 0
// to 1. With 3 as the displayed maximum and a speed of 3, the text shows 3 during the first
// second, 2 during the second and 1 during the last.
platform::Routine GameplayController::ResumeTimer(float totalDisplayedDuration, float speed) {
  const platform::Ref<PauseScreen> pauseScreen = _screensManager->PauseScreenRef();
  pauseScreen->HidePauseItemsForResume();
  float previousTime = std::floor(totalDisplayedDuration);
  pauseScreen->UpdateResumeTimerText(static_cast<int>(previousTime));
  // A length of 0 or less starts at 1, which skips the loop, and the rate below avoids dividing by
  // it.
  float elapsed = speed > 0 ? 0.0f : 1.0f;
  const float rate = speed > 0 ? 1 / speed : 0.0f;
  while (elapsed < 1) {
    const float shown = std::floor(totalDisplayedDuration - elapsed * totalDisplayedDuration);
    if (previousTime > shown) {
      // The floor gives the full seconds left, so one is added for the second in progress: at 2.4
      // left, shown is 2 and the text reads 3.
      pauseScreen->UpdateResumeTimerText(static_cast<int>(shown) + 1);
      previousTime = shown;
    }
    co_await platform::NextFrame{};
    // Unscaled time keeps the countdown's length independent of the time scale.
    elapsed += platform::CurrentTime().UnscaledDeltaTime() * rate;
  }
  // Cleared before the write, so a PauseGame that follows from Resumed no longer finds this
  // routine to stop.
  _resumeTimer = {};
  SetLocalPlayerPauseState(PauseStateEnum::Resumed);
}

// Does not leave by itself: it raises the flag in the run data, and OnLeaveGameRealtimeEvent does
// the work when that change is reported.
void GameplayController::OnLeaveGameClicked() {
  _gameplayRealtimeData->RaiseLeaveGameFlag();
}

void GameplayController::OnLeaveGameRealtimeEvent() {
  if (!_running) return;
  DebugInfos::Instance().AddQuitGame();
  StopGameplay();
  PlayersManager::Instance().OnQuitGameplay();
  _screensManager->ShowLoadingScreen("");
  // The lobby is entered from the callback, after the world has been unloaded, so _running stays
  // true while the scene is being taken down.
  CleanScene([this] { BackToLobby(); });
}

void GameplayController::OnTutoRestartEvent() {
  // A toggle that reaches a device outside any run has no run to restart.
  if (!_running) return;
  DebugInfos::Instance().AddTutoRestart();
  StopGameplay();
  _screensManager->ShowLoadingScreen("");
  // The restart is an ordinary start after the unload. Passing false for joining makes StartGame
  // reset the shared counters, and StartGame also reopens CleanScene for the next use.
  CleanScene([this] {
    StartGame(_isLocalPlayerRoomOwner, false, "GameplayController::OnSceneUnloadedAfterTutoRestartEvent");
  });
}

void GameplayController::OnDeathScreenReturnToLobbyClick() {
  if (!_running) return;
  // StopGameplay is not called here, because OnPlayerDeath did so before the screen was shown.
  PlayersManager::Instance().OnQuitGameplay();
  _screensManager->ShowLoadingScreen("");
  CleanScene([this] { BackToLobby(); });
}

void GameplayController::BackToLobby() {
  // Cleared before the event is raised, so a run started by a listener is not marked as ended
  // afterwards.
  _running = false;
  PlayersManager::Instance().OnLocalPlayerIsInLobbyNotReady("GameplayController::BackToLobby");
  OnQuitGameEvent.Invoke();
}

// Resets the systems, removes the car and unloads the world, then calls back. A second call before
// the next StartGame returns without running its callback, so when leaving and the death screen's
// button come together, the first one decides what follows.
void GameplayController::CleanScene(std::function<void()> callback) {
  if (_cleanningSceneProcessDoneAlready) return;
  // Set before the car is removed. From here until StartGame, OnNewCarInstantiated takes a newly
  // announced car as belonging to the next run.
  _cleanningSceneProcessDoneAlready = true;
  _segmentsManager->ResetSegmentsManager();
  _enemiesController->ResetEnemiesController();
  _explosionsManager->ResetExplosionsManager();
  if (_skyCube) platform::Destroy(_skyCube);
  if (_playerCar) {
    // The mate's device may have destroyed it first.
    _playerCar->OnCoinPickedUpEvent.Unsubscribe(this, &GameplayController::OnCoinPickedUp);
    _playerCar->OnDeathEvent.Unsubscribe(this, &GameplayController::OnPlayerDeath);
    // Hidden here too, so the car disappears even when there is no realtime instance to destroy
    // it.
    _playerCar->GetSceneObject().SetActive(false);
    if (auto realtime = QyrRealtime::Instance()) realtime->Destroy(_playerCar->GetSceneObjectRef());
  }
  _landscapeController->ResetLandscapeController();
  _landscapeController->HideLandscape();
  _camerasController->OnStopGame();
  auto self = platform::Ref<GameplayController>::FromThis(this);
  GetSceneObject().GetEngine().UnloadScene(_worldScene, [self, callback = std::move(callback)] {
    if (self) callback();
  });
}

// The landscape follows on both devices, but the driver's device alone writes the score, so the
// shared value has one writer. In the tutorial the coordinate is stored as an offset and no score
// is written. If the tutorial ended at 250, a later coordinate of 1000.7 gives trunc(750.7) = 750.
void GameplayController::OnPlayerPseudoCoordinateChanged(float coordinate) {
  if (!_playing) return;
  _landscapeController->OnLastPlayerPseudoCoordinateUpdate(coordinate);
  if (!PlayersManager::Instance().IsLocalPlayerDriver()) return;
  if (_inTutorialMode) {
    _gameplayRealtimeData->SetDistanceTraveledInTuto(coordinate);
    return;
  }
  const double score = std::trunc(static_cast<double>(coordinate) - _gameplayRealtimeData->GetDistanceTraveledInTuto());
  // NaN or infinity leaves the last score in place. The clamp below is needed because converting a
  // double outside the range of int is undefined.
  if (!std::isfinite(score)) return;
  constexpr double MAX_SCORE = std::numeric_limits<int>::max();
  _gameplayRealtimeData->SetCurrentGameScore(static_cast<int>(std::clamp(score, -MAX_SCORE, MAX_SCORE)));
}

// Comes from the shared value and not from the coordinate, so the shooter's device shows the score
// that the driver's device wrote.
void GameplayController::OnCurrentGameScoreChanged(int score) {
  _inGameUIController->OnScoreChanged(score);
  _duoToBeatController->OnScoreChanged(score);
}

void GameplayController::OnCurrentGameCoinsChanged(int coins) {
  _inGameUIController->OnCoinPickedUp(coins);
}

void GameplayController::OnHealthValueChanged(bool damaged) {
  _inGameUIController->UpdateProfileIcons(damaged);
}

void GameplayController::OnEnemyInstantiated(platform::Ref<Enemy> enemy) {
  // One distance is held at a time, so a new pinata replaces one that has not been logged yet.
  if (dynamic_cast<EnemyPinata*>(enemy.Get())) _lastPinataSpawnDistance = _segmentsManager->DistanceTraveled();
  const PlayersManager& players = PlayersManager::Instance();
  if (players.IsLocalPlayerShooter() && enemy->CurrentHitColorFilter() != players.GetShooterColor())
    _inGameUIController->SetSwitchButtonToHinting();
}

void GameplayController::OnPinataLeaving(bool exploded) {
  if (PlayersManager::Instance().IsLocalPlayerRoomOwner()) LogPinataDistance(exploded);
}

// Play goes on without loading again. Clearing the flag lets the score count from the last stored
// tutorial distance and lifts the limit on picked-up coins. The result is also kept outside the
// run, through the players manager and the user data.
void GameplayController::OnTutorialEnded() {
  _inTutorialMode = false;
  _segmentsManager->OnTutorialEnded();
  _globalSpeedManager->OnTutorialEnded();
  PlayersManager::Instance().SetHasPlayedTutorial();
  UserDataManager::UserPlayedTutorial();
  auto self = platform::Ref<GameplayController>::FromThis(this);
  // The duo widget waits until the HUD reports that its closing animation is over. That is later,
  // hence the checked Ref.
  _inGameUIController->ShowTutoEndReady([self] {
    if (!self) return;
    self->_inGameUIController->HideTutorialAnimations();
    self->_duoToBeatController->SetWidgetVisibility(true);
  });
}

void GameplayController::OnShooterKillRobotsIncentive(const SegmentObjective& objective) {
  // The wave in the shooter's colour, so that its robots can be hit.
  _enemiesController->StartSpawningEnemies(objective, PlayersManager::Instance().GetLocalPlayerColor());
  _inGameUIController->ShowTutoShooterKillRobotsIncentive();
}

void GameplayController::OnEnnemyDestroyed() {
  if (_inTutorialMode) _tutorialManager->OnEnnemyDestroyed();
}

void GameplayController::OnCurrentSpeedUpdate(float speed) {
  _segmentsManager->UpdateSpeed(speed);
  _explosionsManager->_speed = speed;
  _debugCanvasHandler->UpdateCurrentSpeedText(speed);
}

// Plays the shake for the driving role and puts it into the run data, from where
// OnImpulseShakeChangedFromNetworkEvent plays it on the shooter's device.
void GameplayController::OnPlayerEnterSegment(ScreenShakesManager::ScreenShakesTypesEnum shake) {
  if (auto shakes = ScreenShakesManager::Instance()) shakes->ImpulseScreenShake(shake, PlayerRole::Driving);
  _gameplayRealtimeData->SetScreenShakeImpulsed(shake);
}

void GameplayController::OnImpulseShakeChangedFromNetworkEvent(ScreenShakesManager::ScreenShakesTypesEnum shake) {
  if (shake == ScreenShakesManager::ScreenShakesTypesEnum::None ||
      PlayersManager::Instance().LocalPlayerRole() != PlayerRole::Shooting)
    return;
  if (auto shakes = ScreenShakesManager::Instance()) shakes->ImpulseScreenShake(shake, PlayerRole::Shooting);
  // Set back after use, so that a second shake of the same type is again a change of value. The
  // None this produces is filtered out by the check above.
  _gameplayRealtimeData->SetScreenShakeImpulsed(ScreenShakesManager::ScreenShakesTypesEnum::None);
}

void GameplayController::OnCoinPickedUp() {
  // The limit holds for single coins during the tutorial: with a maximum of 10, say, the eleventh
  // pickup adds nothing. Coins from a pinata take another path and are not limited here.
  if (_inTutorialMode && _gameplayRealtimeData->GetCurrentGameCoins() >= _maximumTutoCoins) return;
  _gameplayRealtimeData->AddCurrentGameCoin(1);
}

// A toggle may come before there is a car; its value is then picked up by
// SetupCarAndDependentSystems.
void GameplayController::OnNoDamageCheatToggle(bool on) {
  if (_playerCar) _playerCar->_noDamageCheat = on;
}

void GameplayController::OnNoDeathCheatToggle(bool on) {
  if (_playerCar) _playerCar->_noDeathCheat = on;
}

void GameplayController::OnNoEnemiesCheatToggle(bool on) {
  _enemiesController->_noEnemiesCheat = on;
}

void GameplayController::OnOneByOneEnemiesCheatToggle(bool on) {
  _enemiesController->_oneByOneEnemiesCheat = on;
}

// Reads the toggles' present values, since their events report just the changes made while the
// controller is listening.
void GameplayController::CopyEnemiesCheats() {
  OnNoEnemiesCheatToggle(_debugCanvasHandler->NoEnemiesToggleValue());
  OnOneByOneEnemiesCheatToggle(_debugCanvasHandler->OneByOneEnemiesToggleValue());
}

void GameplayController::OnShootButtonStateChanged(bool pressed) {
  if (pressed) {
    _FPSController->StartShooting();
  } else {
    _FPSController->StopShooting();
  }
}

// Reached from the local rifle's event and from the networked flag. The shooter's device publishes
// the state; the driver's device applies it to its own copy of the rifle. The role check keeps the
// driver from publishing a state it has just received.
void GameplayController::OnIsShootingChanged(bool firing) {
  if (PlayersManager::Instance().IsLocalPlayerShooter()) {
    _gameplayRealtimeData->SetIsShooting(firing);
  } else if (_playerCar && _playerCar->_automaticRifleController) {
    _playerCar->_automaticRifleController->SetShooting(firing);
  }
}

// The segments are told of each kill, whatever the enemy's type. Robots and bosses also raise
// their shared counters; pinatas are counted in OnBonusPinataKilled.
void GameplayController::OnEnemyKilled(platform::Ref<Enemy> enemy) {
  _segmentsManager->OnEnemyKilled();
  if (dynamic_cast<EnemyRobot*>(enemy.Get())) {
    _gameplayRealtimeData->AddCurrentGameRobotKillCount(1);
  } else if (dynamic_cast<EnemyBoss*>(enemy.Get())) {
    _gameplayRealtimeData->AddCurrentGameBossKillCount(1);
  }
}

void GameplayController::OnSpawnExplosionRequest(platform::Vector3 position, const std::string& explosionPrefab) {
  _explosionsManager->SpawnExplosion(position, explosionPrefab);
}

void GameplayController::OnStartSpawnEnemies(const SegmentObjective& objective, PlayerColor color) {
  _enemiesController->StartSpawningEnemies(objective, color);
}

void GameplayController::OnStopSpawningEnemies() {
  _enemiesController->OnStopSpawningEnemies();
}

void GameplayController::OnPinataAddCoins(int amount) {
  _gameplayRealtimeData->AddCurrentGameCoin(amount);
}

void GameplayController::OnBonusPinataKilled() {
  // The shooter's device alone adds the kill, so one that is reported on both devices is not
  // counted twice.
  if (PlayersManager::Instance().IsLocalPlayerShooter()) _gameplayRealtimeData->AddCurrentGamePinataKillCount(1);
}

void GameplayController::OnPinataMustLeave() {
  _enemiesController->OnPinataMustLeave();
}

void GameplayController::OnCollisionWithDamageSource(const std::string& source) {
  // The duo is named by its room guest's code.
  const PlayFabUserData& user = *UserDataManager::userData;
  std::string group = user.shortId;
  // The two devices arrive at the same code: the guest uses its own, the room owner uses the
  // mate's. A player without a pairing is logged under their own.
  if (user.pairedWith && user.pairedWith->isLocalPlayerRoomOwner) group = user.pairedWith->mateShortId;
  const auto orNull = [](const std::optional<std::string>& name) { return name.value_or("null"); };
  QyrAnalytics::DamageTaken(group, orNull(_segmentsManager->CurrentLoopName()),
                            orNull(_segmentsManager->CurrentSegmentName()),
                            orNull(_segmentsManager->CurrentBlockName()), source, _segmentsManager->DistanceTraveled());
}

void GameplayController::OnSwitchButtonClicked() {
  _switchController->OnSwitchButtonClicked();
}

// Passes the end of the camera transition on to the switch controller, whose SwitchDone state then
// leads to LocalOperationAfterSwitch.
void GameplayController::OnSwitchTransitionAnimationDoneEvent() {
  // Only a flight that this device's switch started ends it.
  if (_switchController->CurrentLocalSwitchState() == SwitchStateEnum::Switching)
    _switchController->OnLocalSwitchIsDone();
}

// Turns the switch controller's states into HUD changes and the exchange of roles. The role is
// read on entry: it is still the old one during Switching, and the new one by the time SwitchDone
// arrives.
void GameplayController::OnSwitchStateChange(SwitchStateEnum state) {
  const bool isDriver = PlayersManager::Instance().IsLocalPlayerDriver();
  switch (state) {
    case SwitchStateEnum::Idle: _inGameUIController->SetSwitchButtonToIdle(isDriver); break;
    case SwitchStateEnum::SwitchRequest:
      _inGameUIController->SetSwitchButtonToRequest(isDriver);
      if (_inTutorialMode) _tutorialManager->OnSwitchRequest();
      break;
    case SwitchStateEnum::Switching:
      _inGameUIController->SetSwitchButtonToSwitching();
      LocalOperationBeforeSwitch();
      break;
    case SwitchStateEnum::SwitchDone:
      _inGameUIController->SetSwitchButtonToIdle(isDriver);
      LocalOperationAfterSwitch();
      break;
  }
}

void GameplayController::LocalOperationBeforeSwitch() {
  // The systems stay frozen while the camera moves; LocalOperationAfterSwitch releases them.
  PauseSystems(true);
  PlayersManager& players = PlayersManager::Instance();
  // Changed before the systems are told of the switch; the choice of ownership and camera at the
  // end needs the new role.
  players.SwitchLocalPlayerRole();
  _segmentsManager->OnSwitch(_inTutorialMode);
  _enemiesController->OnSwitch();
  _globalSpeedManager->OnSwitch();
  if (_playerCar) _playerCar->OnSwitch();
  _gyroData->OnSwitch();
  _FPSController->OnSwitch();
  _camerasController->OnSwitch();
  if (_inTutorialMode) _tutorialManager->OnSwitch();
  // Each device asks to own what its new role controls: the car for the driver, the FPS controller
  // for the shooter.
  if (players.IsLocalPlayerDriver()) {
    if (_playerCar) _playerCar->RequestOwnerShip();
    _camerasController->SetCameraAsDriver();
    _inGameUIController->ShowShootButton(false);
  } else {
    _FPSController->RequestOwnerShip();
    _camerasController->SetCameraAsShooter();
    _inGameUIController->ShowShootButton(true);
  }
}

void GameplayController::LocalOperationAfterSwitch() {
  _switchController->ResetSwitch(_isLocalPlayerRoomOwner);
  // A pause or the end of the run may have come during the transition. The systems then stay
  // frozen, and after a pause it is PauseGame(false) that releases them.
  if (_playing && GetLocalPlayerPauseState() == PauseStateEnum::Unpaused) PauseSystems(false);
}
