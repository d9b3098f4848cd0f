#include "scenes/RunObjects.h"

#include <memory>
#include <stdexcept>

#include "combat/CameraUpdater.h"
#include "combat/CamerasController.h"
#include "combat/EnemiesController.h"
#include "combat/ExplosionsManager.h"
#include "combat/FPSController.h"
#include "combat/GyroData.h"
#include "combat/ImpulseManager.h"
#include "combat/LayerRenderDistanceCamera.h"
#include "combat/ScreenShakeImpulseData.h"
#include "combat/ScreenShakesManager.h"
#include "combat/ShooterCamera.h"
#include "combat/SwitchCameraManager.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/ImpulseListener.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/render/Camera.h"
#include "platform/room/ReplicatedTransform.h"
#include "platform/ui/Canvas.h"
#include "progression/GarageCarConfigs.h"
#include "run/CutsceneIntroManager.h"
#include "run/DuoToBeatController.h"
#include "run/GameplayController.h"
#include "run/GameplayRealtimeData.h"
#include "run/GlobalSpeedManager.h"
#include "run/InGameUIController.h"
#include "run/IntroManager.h"
#include "run/LandscapeController.h"
#include "run/SwitchController.h"
#include "run/TutorialManager.h"
#include "scenes/CamerasConfig.h"
#include "scenes/CombatTemplates.h"
#include "scenes/RoadObjects.h"
#include "scenes/SceneConfig.h"
#include "scenes/SceneViews.h"
#include "scenes/ScreenShakesConfig.h"
#include "scenes/UiBuild.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::camerarig::VirtualCamera;

// The shooter's turn input, written by the tilt reader.
constexpr const char* SHOOTER_INPUT_VARIABLE = "ShooterInputOnX";
// Above the driver's and shooter's cameras, so that it shows while it is enabled.
constexpr int CUTSCENE_CAMERA_PRIORITY = 20;
constexpr int SWITCH_CAMERA_PRIORITY = 15;
// The cameras keep their offsets to what they follow from the car's set-up on, at the origin. The driver's
// rides behind and above the car, looking down the road ahead; the shooter's rides ahead of and above the
// gun, looking back over it toward the enemies behind the car.
constexpr platform::Vector3 DRIVER_CAMERA_POSITION{0, 4, -8};
constexpr platform::Vector3 SHOOTER_CAMERA_POSITION{0, 3, 5};
// The event shakes' game events; nothing in the run raises them yet (editor wiring).
constexpr const char* SMALL_IMPULSE_EVENT = "SmallImpulseEvent";
constexpr const char* BIG_IMPULSE_EVENT = "BigImpulseEvent";

Ref<VirtualCamera> AddVirtualCamera(const std::string& name, const Ref<SceneObject>& parent, bool enabled,
                                    int priority = 10) {
  auto camera = SceneObject::Create(name, parent)->AddComponent<VirtualCamera>();
  camera->SetPriority(priority);
  camera->SetEnabled(enabled);
  return camera;
}

// The switch flight: about a second over the car's path of two units, quickest half-way, wider on the way.
void SetUpSwitchFlight(SwitchCameraManager& manager) {
  const platform::AnimationCurve speedFactor({{0, 0.6f}, {0.5f, 1.4f}, {1, 0.6f}});
  manager.baseTransitionSpeed = 2;
  manager.driverToShooterCurve = speedFactor;
  manager.shooterToDriverCurve = speedFactor;
  manager.fOVBase = 60;
  manager.fOVWhileDriverToShooter = 75;
  manager.fOVWhileShooterToDriver = 75;
}

void AddScreenShakes(const Ref<SceneObject>& parent, const CamerasController& cameras) {
  auto object = SceneObject::Create("ScreenShakes", parent);
  auto shakes = object->AddComponent<ScreenShakesManager>();
  shakes->_cameraDriver = cameras._driverCamera;
  shakes->_cameraShooter = cameras._shooterCamera;
  const auto config = LoadSceneConfig<ScreenShakesConfig>(VANTREL_DATA_DIR "/screen-shakes.json");
  for (const ScreenShakeEntryConfig& entry : config.shakes) {
    auto data = object->AddComponent<ScreenShakeImpulseData>();
    data->_type = entry.type;
    data->_role = entry.role;
    data->_muted = entry.muted;
    data->SetDefinition(entry.Definition());
  }
}

void AddEventShakes(const Ref<SceneObject>& parent, const CamerasConfig& config) {
  auto object = SceneObject::Create("EventShakes", parent);
  auto impulses = object->AddComponent<ImpulseManager>();
  impulses->impulseSource = object->AddComponent<platform::camerarig::ImpulseSource>();
  impulses->shakeVelocity = {config.shakeVelocityX, config.shakeVelocityY, config.shakeVelocityZ};
  auto& registry = platform::gameevents::GameEventRegistry::Current();
  impulses->SmallImpulseEvent = &registry.GetEvent(SMALL_IMPULSE_EVENT);
  impulses->BigImpulseEvent = &registry.GetEvent(BIG_IMPULSE_EVENT);
  impulses->SmallImpulseData = config.SmallImpulseData;
  impulses->BigImpulseData = config.BigImpulseData;
}

Ref<CamerasController> BuildCameras(const Ref<SceneObject>& parent) {
  const auto config = LoadSceneConfig<CamerasConfig>(VANTREL_DATA_DIR "/cameras.json");
  auto root = SceneObject::Create("Cameras", parent);
  auto cameras = root->AddComponent<CamerasController>();

  // The run's main camera is off outside a run; the lobby has its own. Its brain moves once a frame, after
  // everything else has.
  auto main = SceneObject::Create("RunCamera", root);
  main->SetTag("MainCamera");
  main->AddComponent<platform::render::Camera>();
  main->AddComponent<platform::camerarig::CameraBrain>()->manualUpdate = true;
  main->AddComponent<CameraUpdater>();
  auto distance = main->AddComponent<LayerRenderDistanceCamera>();
  distance->wishedFarClip = config.wishedFarClip;
  distance->cullDistances = config.cullDistances;
  main->SetActive(false);
  cameras->_mainCamera = main;

  cameras->_driverCamera = AddVirtualCamera("DriverCamera", root, false);
  cameras->_driverCamera->GetTransform().SetPosition(DRIVER_CAMERA_POSITION);
  cameras->_driverCamera->GetSceneObject().AddComponent<platform::camerarig::ImpulseListener>();
  cameras->_shooterCamera = AddVirtualCamera("ShooterCamera", root, false);
  cameras->_shooterCamera->GetTransform().SetPosition(SHOOTER_CAMERA_POSITION);
  cameras->_shooterCamera->GetSceneObject().AddComponent<platform::camerarig::ImpulseListener>();
  cameras->_shooterCamera->GetSceneObject().AddComponent<ShooterCamera>();
  cameras->_switchCamera = AddVirtualCamera("SwitchCamera", root, false, SWITCH_CAMERA_PRIORITY);

  // The transition camera rides the cart and faces down the road; it rests below every other camera.
  auto rig = SceneObject::Create("SwitchCameraRig", root);
  rig->AddComponent<platform::camerarig::DollyCart>();
  auto switchManager = rig->AddComponent<SwitchCameraManager>();
  switchManager->transitionCamera =
      AddVirtualCamera("TransitionCamera", rig, true, SwitchCameraManager::RESTING_PRIORITY);
  switchManager->transitionCamera->GetTransform().SetRotation(platform::Quaternion::Euler(15, 0, 0));
  SetUpSwitchFlight(*switchManager);
  cameras->_switchCameraManager = switchManager;

  AddScreenShakes(root, *cameras);
  AddEventShakes(root, config);
  return cameras;
}

}  // namespace

void RunConfig::Validate() const {
  if (_maximumTutoCoins < 0) throw std::invalid_argument("_maximumTutoCoins must not be negative");
  if (_resumeTextDisplayedInSecondsMaxValue < 1)
    throw std::invalid_argument("_resumeTextDisplayedInSecondsMaxValue must be at least 1");
  if (!(_resumeDurationSpeedInSeconds > 0))
    throw std::invalid_argument("_resumeDurationSpeedInSeconds must be positive");
  if (!(_minSpeed >= 0)) throw std::invalid_argument("_minSpeed must not be negative");
  if (!(_maxSpeed >= _minSpeed)) throw std::invalid_argument("_maxSpeed must not be below _minSpeed");
  if (!(_speedBuildupTime > 0)) throw std::invalid_argument("_speedBuildupTime must be positive");
  if (!(_cutsceneDuration >= 0)) throw std::invalid_argument("_cutsceneDuration must not be negative");
  if (!(_readyGoDuration >= 0)) throw std::invalid_argument("_readyGoDuration must not be negative");
}

Ref<GameplayController> BuildRunObjects(const Ref<SceneObject>& parent, const Ref<ScreensManager>& screensManager,
                                        const RunConfig& config) {
  config.Validate();
  auto root = SceneObject::Create("Run", parent);

  // The controller's object carries what its Init takes from it.
  auto object = SceneObject::Create("GameplayController", root);
  auto gameplay = object->AddComponent<GameplayController>();
  object->AddComponent<GameplayRealtimeData>()->viewId = GAMEPLAY_REALTIME_DATA_VIEW;
  auto speed = object->AddComponent<GlobalSpeedManager>();
  speed->viewId = GLOBAL_SPEED_VIEW;
  speed->_minSpeed = config._minSpeed;
  speed->_maxSpeed = config._maxSpeed;
  speed->_speedBuildupTime = config._speedBuildupTime;
  object->AddComponent<LandscapeController>();
  object->AddComponent<TutorialManager>();
  object->AddComponent<SwitchController>()->viewId = SWITCH_CONTROLLER_VIEW;

  gameplay->_screensManager = screensManager;
  gameplay->_garageCarConfigs = std::make_shared<const GarageCarConfigs>(GarageCarConfigs::LoadDefault());
  gameplay->_segmentsManager = BuildSegmentsManager(root);
  gameplay->_camerasController = BuildCameras(root);

  // Tilt input runs only from the start of play.
  auto gyro = SceneObject::Create("Gyro", root);
  gameplay->_gyroData = gyro->AddComponent<GyroData>();
  gyro->SetActive(false);
  auto turret = SceneObject::Create("Turret", root);
  auto turretTransform = turret->AddComponent<platform::room::ReplicatedTransform>();
  turretTransform->viewId = TURRET_VIEW;
  turretTransform->syncPosition = false;
  gameplay->_FPSController = turret->AddComponent<FPSController>();
  gameplay->_FPSController->xInput =
      &platform::gameevents::GameEventRegistry::Current().GetVariable<platform::gameevents::FloatVariable>(
          SHOOTER_INPUT_VARIABLE);
  const CombatConfig combat = LoadCombatConfig();
  gameplay->_FPSController->_minShootingSensitivityValue = combat.minShootingSensitivityValue;
  gameplay->_FPSController->_maxShootingSensitivityValue = combat.maxShootingSensitivityValue;
  gameplay->_enemiesController = SceneObject::Create("Enemies", root)->AddComponent<EnemiesController>();
  gameplay->_enemiesController->viewId = ENEMIES_CONTROLLER_VIEW;
  gameplay->_enemiesController->_availableEnemies = AvailableEnemies(combat);
  gameplay->_explosionsManager = SceneObject::Create("Explosions", root)->AddComponent<ExplosionsManager>();
  gameplay->_projectilesRoot = SceneObject::Create("Projectiles", root);

  auto intro = SceneObject::Create("Intro", root);
  auto cutscene = intro->AddComponent<CutsceneIntroManager>();
  cutscene->cutsceneCam = AddVirtualCamera("CutsceneCamera", intro, false, CUTSCENE_CAMERA_PRIORITY);
  cutscene->_cutsceneDuration = config._cutsceneDuration;
  gameplay->_cutsceneIntroManager = cutscene;
  auto readyGo = intro->AddComponent<IntroManager>();
  readyGo->readyYeahGoGo = SceneObject::Create("ReadyYeahGoGo", intro);
  readyGo->readyYeahGoGo->SetActive(false);
  readyGo->_readyGoDuration = config._readyGoDuration;
  gameplay->_introManager = readyGo;

  auto hud = UiBuild::Rect("InGameUI", root);
  hud->AddComponent<platform::ui::Canvas>();
  gameplay->_inGameUIController = hud->AddComponent<InGameUIController>();
  auto shoot = UiBuild::Button("ShootButton", hud, {0.85f, 0.2f}, {260, 260}, "Shoot");
  shoot->GetSceneObject().SetActive(false);
  gameplay->_inGameUIController->_shootButton = shoot;
  auto switchButton = UiBuild::Button("SwitchButton", hud, {0.85f, 0.5f}, {200, 200}, "Switch");
  switchButton->GetSceneObject().SetActive(false);
  gameplay->_inGameUIController->_switchButton = switchButton;
  auto pauseButton = UiBuild::Button("PauseButton", hud, {0.92f, 0.93f}, {140, 140}, "II");
  pauseButton->GetSceneObject().SetActive(false);
  gameplay->_inGameUIController->_pauseButton = pauseButton;
  const auto counter = [&](const char* name, float x) {
    auto label = UiBuild::Label(name, hud, {x, 0.93f}, {360, 120}, "0");
    label->GetSceneObject().SetActive(false);
    return label;
  };
  gameplay->_inGameUIController->_scoreText = counter("ScoreText", 0.5f);
  gameplay->_inGameUIController->_coinsText = counter("CoinsText", 0.15f);
  gameplay->_duoToBeatController = SceneObject::Create("DuoToBeat", hud)->AddComponent<DuoToBeatController>();

  gameplay->_maximumTutoCoins = config._maximumTutoCoins;
  gameplay->_resumeTextDisplayedInSecondsMaxValue = config._resumeTextDisplayedInSecondsMaxValue;
  gameplay->_resumeDurationSpeedInSeconds = config._resumeDurationSpeedInSeconds;
  return gameplay;
}
