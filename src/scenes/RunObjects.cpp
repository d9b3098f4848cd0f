#include "scenes/RunObjects.h"

#include <memory>
#include <stdexcept>

#include "combat/CamerasController.h"
#include "combat/EnemiesController.h"
#include "combat/ExplosionsManager.h"
#include "combat/FPSController.h"
#include "combat/GyroData.h"
#include "combat/SwitchCameraManager.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/VirtualCamera.h"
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
#include "scenes/CombatTemplates.h"
#include "scenes/RoadObjects.h"
#include "scenes/SceneViews.h"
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

Ref<VirtualCamera> AddVirtualCamera(const std::string& name, const Ref<SceneObject>& parent, bool enabled,
                                    int priority = 10) {
  auto camera = SceneObject::Create(name, parent)->AddComponent<VirtualCamera>();
  camera->SetPriority(priority);
  camera->SetEnabled(enabled);
  return camera;
}

Ref<CamerasController> BuildCameras(const Ref<SceneObject>& parent) {
  auto root = SceneObject::Create("Cameras", parent);
  auto cameras = root->AddComponent<CamerasController>();

  // The run's main camera is off outside a run; the lobby has its own.
  auto main = SceneObject::Create("RunCamera", root);
  main->SetTag("MainCamera");
  main->AddComponent<platform::render::Camera>();
  main->AddComponent<platform::camerarig::CameraBrain>();
  main->SetActive(false);
  cameras->_mainCamera = main;

  cameras->_driverCamera = AddVirtualCamera("DriverCamera", root, false);
  cameras->_shooterCamera = AddVirtualCamera("ShooterCamera", root, false);
  cameras->_switchCamera = AddVirtualCamera("SwitchCamera", root, false, SWITCH_CAMERA_PRIORITY);
  auto switchObject = cameras->_switchCamera->GetSceneObjectRef();
  auto switchManager = switchObject->AddComponent<SwitchCameraManager>();
  switchManager->_dollyCart = switchObject->AddComponent<platform::camerarig::DollyCart>();
  cameras->_switchCameraManager = switchManager;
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
  object->AddComponent<SwitchController>();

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
  gameplay->_duoToBeatController = SceneObject::Create("DuoToBeat", hud)->AddComponent<DuoToBeatController>();

  gameplay->_maximumTutoCoins = config._maximumTutoCoins;
  gameplay->_resumeTextDisplayedInSecondsMaxValue = config._resumeTextDisplayedInSecondsMaxValue;
  gameplay->_resumeDurationSpeedInSeconds = config._resumeDurationSpeedInSeconds;
  return gameplay;
}
