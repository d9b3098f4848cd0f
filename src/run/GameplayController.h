#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/common/PlayerColor.h"
#include "online/QyrPlayerStateEnum.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector3.h"
#include "run/GameplayRealtimeModel.h"
#include "run/SwitchStateEnum.h"

class CamerasController;
class CarController;
class CutsceneIntroManager;
class DebugCanvasHandler;
class DuoToBeatController;
class EnemiesController;
class Enemy;
class ExplosionsManager;
class FPSController;
class GameplayRealtimeData;
class GlobalSpeedManager;
class GyroData;
class InGameUIController;
class IntroManager;
class LandscapeController;
class ScreensManager;
class SegmentsManager;
class SwitchController;
class TutorialManager;
struct GarageCarConfigs;
class SegmentObjective;

// The run's single controller, driven by the app controller: starts a run up to play (world scene, the
// shared car, intro, synchronised start, joining a run under way), pauses and resumes it with the mate,
// writes each player's results at the car's death and brings the device back to the lobby. It has no
// per-frame work: the run's systems report to it through events.
class GameplayController : public platform::Component {
 public:
  using PauseStateEnum = GameplayRealtimeModel::PauseStateEnum;

  static constexpr const char* WORLD_SCENE = "World";
  static constexpr const char* SKY_CUBE_TAG = "SkyCube";
  static constexpr const char* DEFAULT_CAR_PREFAB = "PF_Car_01";

  // Editor references.
  platform::Ref<ScreensManager> _screensManager;
  std::string _worldScene = WORLD_SCENE;
  std::shared_ptr<const GarageCarConfigs> _garageCarConfigs;
  platform::Ref<CutsceneIntroManager> _cutsceneIntroManager;
  platform::Ref<IntroManager> _introManager;
  platform::Ref<FPSController> _FPSController;
  platform::Ref<CamerasController> _camerasController;
  platform::Ref<GyroData> _gyroData;
  platform::Ref<SegmentsManager> _segmentsManager;
  platform::Ref<EnemiesController> _enemiesController;
  platform::Ref<ExplosionsManager> _explosionsManager;
  platform::Ref<InGameUIController> _inGameUIController;
  platform::Ref<DuoToBeatController> _duoToBeatController;
  platform::Ref<platform::SceneObject> _projectilesRoot;
  // Editor tuning.
  int _maximumTutoCoins = 0;
  int _resumeTextDisplayedInSecondsMaxValue = 3;
  float _resumeDurationSpeedInSeconds = 1.5f;

  // Wires the run once at start-up; the object must also carry the landscape, speed, shared state,
  // tutorial and switch components.
  void Init(DebugCanvasHandler& debugCanvasHandler);
  void StartGame(bool isLocalPlayerRoomOwner, bool isJoiningGame, const std::string& debugFrom);
  void OnMateStateUpdate(QyrPlayerStateEnum mateState);
  // After the device has rejoined the room and recreated its player object, while running.
  void OnReconnection();
  void PauseGame(bool pause, bool pausedByMate);
  void PauseSystems(bool paused);
  void StopGameplay();
  // Ends the run's world once; the callback runs when the world scene is unloaded.
  void CleanScene(std::function<void()> callback);

  bool Running() const { return _running; }
  bool Playing() const { return _playing; }
  bool TutorialMode() const { return _inTutorialMode; }
  bool Joining() const { return _joiningGame; }
  const platform::Ref<CarController>& PlayerCar() const { return _playerCar; }
  const platform::Ref<platform::SceneObject>& SkyCube() const { return _skyCube; }
  PauseStateEnum GetLocalPlayerPauseState() const;

  // Raised when a run has ended, its world scene is unloaded and the local player is back in the lobby.
  platform::Event<> OnQuitGameEvent;

  // What a death leaves to write for this device's player, read at the death.
  struct RunResults {
    int score = 0;
    int coins = 0;
    int robotKills = 0;
    int bossKills = 0;
    int pinataKills = 0;
  };

 private:
  void OnWorldSceneLoaded();
  // The room owner's creation of the shared car, from the selected car's configuration.
  void CreatePlayerCar();
  bool RoomHoldsCar() const;
  void OnNewCarInstantiated(platform::Ref<CarController> car);
  void SetupCarAndDependentSystems();
  void PlayIntro();
  void OnCutSceneEnded();
  void OnIntroFinished();
  void StartGameplay();
  PauseStateEnum GetMatePauseState() const;
  void SetLocalPlayerPauseState(PauseStateEnum state);
  void OnPauseStateChanged(bool fromRoomOwner, PauseStateEnum value);
  platform::Routine WritePausedOnceBound();
  // The pause screen's marks of who asked to resume, from both slots and who is in the room.
  void RefreshResumeMarks();
  void OnPauseButtonClicked();
  void OnResumeButtonClicked();
  void OnSettingsClicked();
  void StartResumeTimer();
  // Shows the countdown on the pause screen on unscaled time, then writes Resumed.
  platform::Routine ResumeTimer(float totalDisplayedDuration, float speed);
  void OnLeaveGameClicked();
  void OnLeaveGameRealtimeEvent();
  void OnTutoRestartEvent();
  void OnDeathScreenReturnToLobbyClick();
  void BackToLobby();

  void OnCurrentSpeedUpdate(float speed);
  // The driver's shake on entering a segment, shared so that the shooter's view plays it too.
  void OnPlayerEnterSegment(ScreenShakesManager::ScreenShakesTypesEnum shake);
  void OnImpulseShakeChangedFromNetworkEvent(ScreenShakesManager::ScreenShakesTypesEnum shake);
  void OnCoinPickedUp();
  // Once per run and device: the death screen and this player's results, or the tutorial's restart.
  void OnPlayerDeath();
  platform::FireAndForget ShowDeathScreenAndResults(RunResults results, bool writeResults);
  // Each step runs whatever happened to the one before it.
  platform::Task<void> ProcessEndGameResults(RunResults results);
  // A car found dead when this device comes back to the run: the death it missed while away.
  void HandleDeathMissedWhileAway();
  void LogPinataDistance(bool killed);
  // The score's one writer is the driver's device; during the tutorial part it moves the duo's offset.
  void OnPlayerPseudoCoordinateChanged(float coordinate);
  void OnCurrentGameScoreChanged(int score);
  void OnCurrentGameCoinsChanged(int coins);
  // The car's damage (true) or full regeneration (false), on the HUD's portraits.
  void OnHealthValueChanged(bool damaged);
  void OnEnemyInstantiated(platform::Ref<Enemy> enemy);
  void OnPinataLeaving(bool exploded);
  void OnTutorialEnded();
  // The tutorial's coaching events to the HUD; a completion callback passes through unchanged.
  void SubscribeTutorialRelays();
  void OnShooterKillRobotsIncentive(const SegmentObjective& objective);
  void OnEnnemyDestroyed();
  // Back in the room during the tutorial part: the tutorial meets the steps the mate took meanwhile.
  platform::Routine RejoinTutorialOnceBound();
  // The damage-taken analytics, on the room owner's device.
  void OnCollisionWithDamageSource(const std::string& source);
  void OnNoDamageCheatToggle(bool on);
  void OnNoDeathCheatToggle(bool on);
  void OnNoEnemiesCheatToggle(bool on);
  void OnOneByOneEnemiesCheatToggle(bool on);
  void CopyEnemiesCheats();
  void OnShootButtonStateChanged(bool pressed);
  // The shooter's rifle flag and its shared copy: the shooter writes it, the other device mirrors it.
  void OnIsShootingChanged(bool firing);
  // A kill on the shooter's device: the road's wave count, then the run's count of its kind.
  void OnEnemyKilled(platform::Ref<Enemy> enemy);
  void OnSpawnExplosionRequest(platform::Vector3 position, const std::string& explosionPrefab);
  void OnStartSpawnEnemies(const SegmentObjective& objective, PlayerColor color);
  void OnStopSpawningEnemies();
  void OnPinataMustLeave();
  // The role switch: the HUD's button, the end of this device's switch camera flight and each change of
  // the local switch slot.
  void OnSwitchButtonClicked();
  void OnSwitchTransitionAnimationDoneEvent();
  void OnSwitchStateChange(SwitchStateEnum state);
  void LocalOperationBeforeSwitch();
  // Resumes the systems only while playing and unpaused: a pause or a death during the flight stands.
  void LocalOperationAfterSwitch();
  void OnPinataAddCoins(int amount);
  // A bonus explosion counts one pinata kill, on the shooter's device only.
  void OnBonusPinataKilled();

  platform::Ref<LandscapeController> _landscapeController;
  platform::Ref<GlobalSpeedManager> _globalSpeedManager;
  platform::Ref<GameplayRealtimeData> _gameplayRealtimeData;
  platform::Ref<TutorialManager> _tutorialManager;
  platform::Ref<SwitchController> _switchController;
  platform::Ref<DebugCanvasHandler> _debugCanvasHandler;

  bool _isLocalPlayerRoomOwner = false;
  platform::Ref<CarController> _playerCar;
  platform::Ref<platform::SceneObject> _skyCube;
  bool _running = false;
  bool _playing = false;
  bool _joiningGame = false;
  bool _inTutorialMode = false;
  bool _worldSceneLoaded = false;
  bool _cleanningSceneProcessDoneAlready = false;
  bool _deathHandled = false;
  bool _carArrivedBeforeRun = false;
  float _lastPinataSpawnDistance = -1;
  platform::RoutineHandle _pauseSlotRestore;
  platform::RoutineHandle _resumeTimer;
  platform::RoutineHandle _tutorialRejoin;
};
