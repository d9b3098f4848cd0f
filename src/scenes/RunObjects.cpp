/*
 * Assembles a run under one root and returns its gameplay controller, which receives references to
 * the parts as they are built. BuildRunObjects checks the configuration, then goes in order of
 * need: the controller's own components, the road, the cameras, input and combat, the intro, the
 * HUD and last the duo widget, which hangs from the HUD. Some parts meet through the game event
 * registry instead, looking up shared variables and events by name. Several objects and cameras
 * start inactive or disabled, to be switched on as the run proceeds. The Default functions supply
 * an objective, a timeline and an animator to start from.
 */
#include "scenes/RunObjects.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ui/SpriteCharacterPicker.h"
#include "app/ui/SpriteColorPicker.h"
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
#include "platform/camerarig/TrackedDolly.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/json/EnumNames.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/room/ReplicatedTransform.h"
#include "platform/ui/Canvas.h"
#include "progression/GarageCarConfigs.h"
#include "run/CutsceneIntroManager.h"
#include "run/DuoToBeatController.h"
#include "run/DuoToBeatWidgetHandler.h"
#include "run/GameplayController.h"
#include "run/GameplayRealtimeData.h"
#include "run/GlobalSpeedManager.h"
#include "run/InGameUIController.h"
#include "run/IntroManager.h"
#include "run/LandscapeController.h"
#include "run/SegmentsManager.h"
#include "run/SwitchController.h"
#include "run/TutorialManager.h"
#include "scenes/CamerasConfig.h"
#include "scenes/CombatTemplates.h"
#include "scenes/DecorObjects.h"
#include "scenes/HudConfig.h"
#include "scenes/HudObjects.h"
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
// Above the 10 that the driver's and shooter's cameras get by default and below the cut-scene's
// 20, so an enabled cut-scene camera still outranks it.
constexpr int SWITCH_CAMERA_PRIORITY = 15;
// The cameras keep their offsets to what they follow from the car's set-up on, at the origin. The driver's
// rides behind and above the car, looking down the road ahead; the shooter's rides ahead of and above the
// gun, looking back over it toward the enemies behind the car.
constexpr platform::Vector3 DRIVER_CAMERA_POSITION{0, 4, -8};
constexpr platform::Vector3 SHOOTER_CAMERA_POSITION{0, 3, 5};
// What the intro's authored data calls and sets.
constexpr const char* CUTSCENE_END = "CutsceneEnded";
// Validate looks for this name and the next in the configured animator, and the default animator
// is built from the same constants, so a rename here must also reach any authored animator data.
constexpr const char* READY_GO_START = "StartAnimation";
constexpr const char* READY_GO_END = "OnIntroFinished";
// The cut-scene camera's dolly, around the front of the car: the shooter's camera stands at its start, the
// driver's at its end.
constexpr platform::Vector3 CUTSCENE_PATH[]{{-6, 2, 7}, {0, 3, 9}, {6, 2, 7}};
// The event shakes' game events; nothing in the run raises them yet (editor wiring).
constexpr const char* SMALL_IMPULSE_EVENT = "SmallImpulseEvent";
constexpr const char* BIG_IMPULSE_EVENT = "BigImpulseEvent";

// Unless told otherwise a camera gets priority 10. The driver's and shooter's cameras therefore
// tie, and which of them shows depends on which is enabled.
Ref<VirtualCamera> AddVirtualCamera(const std::string& name, const Ref<SceneObject>& parent, bool enabled,
                                    int priority = 10) {
  auto camera = SceneObject::Create(name, parent)->AddComponent<VirtualCamera>();
  camera->SetPriority(priority);
  camera->SetEnabled(enabled);
  return camera;
}

// The switch flight: about a second over the car's path of two units, quickest half-way, wider on the way.
void SetUpSwitchFlight(SwitchCameraManager& manager) {
  // The keys pair a point of the flight with a speed factor. It climbs from 0.6 to 1.4 half-way
  // and falls back, averaging about 1, so a base speed of 2 covers the two units in about a
  // second. Both directions share the curve.
  const platform::AnimationCurve speedFactor({{0, 0.6f}, {0.5f, 1.4f}, {1, 0.6f}});
  manager.baseTransitionSpeed = 2;
  manager.driverToShooterCurve = speedFactor;
  manager.shooterToDriverCurve = speedFactor;
  manager.fOVBase = 60;
  manager.fOVWhileDriverToShooter = 75;
  manager.fOVWhileShooterToDriver = 75;
}

// Takes the driver's and shooter's cameras from the controller, so both must be set before this is
// called.
void AddScreenShakes(const Ref<SceneObject>& parent, const CamerasController& cameras) {
  auto object = SceneObject::Create("ScreenShakes", parent);
  auto shakes = object->AddComponent<ScreenShakesManager>();
  shakes->_cameraDriver = cameras._driverCamera;
  shakes->_cameraShooter = cameras._shooterCamera;
  const auto config = LoadSceneConfig<ScreenShakesConfig>(VANTREL_DATA_DIR "/screen-shakes.json");
  // Each entry becomes a component of its own on the manager's object, so one object carries as
  // many shake records as the file lists, and none if the list is empty.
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
  // The manager keeps the addresses of the registry's own events, so whoever raises an event by
  // the same name reaches it without knowing this object. The registry has to outlive the manager.
  impulses->SmallImpulseEvent = &registry.GetEvent(SMALL_IMPULSE_EVENT);
  impulses->BigImpulseEvent = &registry.GetEvent(BIG_IMPULSE_EVENT);
  impulses->SmallImpulseData = config.SmallImpulseData;
  impulses->BigImpulseData = config.BigImpulseData;
}

// Builds the real camera with its brain, then the virtual cameras, the switch rig and the shakes.
// The virtual cameras carry no render camera of their own; they are what the brain chooses from.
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
  // The controller keeps the object and not just its camera component, so that the whole object,
  // brain included, can be switched on and off together.
  cameras->_mainCamera = main;

  cameras->_driverCamera = AddVirtualCamera("DriverCamera", root, false);
  cameras->_driverCamera->GetTransform().SetPosition(DRIVER_CAMERA_POSITION);
  // Both play cameras get a listener, since without one an impulse would not move them. The
  // switch, transition and cut-scene cameras are given none here.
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
  // This camera is enabled from the start, unlike the others, and is held back by its resting
  // priority alone. Raising the priority is enough to bring it up.
  switchManager->transitionCamera =
      AddVirtualCamera("TransitionCamera", rig, true, SwitchCameraManager::RESTING_PRIORITY);
  // A pitch of 15 degrees about the x axis, with no turn to either side.
  switchManager->transitionCamera->GetTransform().SetRotation(platform::Quaternion::Euler(15, 0, 0));
  SetUpSwitchFlight(*switchManager);
  cameras->_switchCameraManager = switchManager;

  // The shakes come after the cameras because they copy the driver's and shooter's references out
  // of the controller; called earlier, they would get unset ones.
  AddScreenShakes(root, *cameras);
  AddEventShakes(root, config);
  return cameras;
}

// The widget slides in from the left below the counters; its car pictures are the garage's icons.
Ref<DuoToBeatController> BuildDuoToBeat(const Ref<SceneObject>& hud, std::shared_ptr<const GarageCarConfigs> cars) {
  auto controller = SceneObject::Create("DuoToBeat", hud)->AddComponent<DuoToBeatController>();
  // The widget is a child object apart from the controller's, so it can be hidden while the
  // controller stays active. The labels' anchors below are fractions of this 420 by 160 box.
  auto widget = UiBuild::Placed("Widget", controller->GetSceneObjectRef(), {0.2f, 0.8f}, {420, 160});
  auto handler = widget->AddComponent<DuoToBeatWidgetHandler>();
  handler->_statementText = UiBuild::Label("StatementText", widget, {0.5f, 0.85f}, {420, 40}, "");
  handler->_duoRankText = UiBuild::Label("RankText", widget, {0.1f, 0.45f}, {80, 60}, "");
  handler->_duoNameText = UiBuild::Label("DuoNameText", widget, {0.6f, 0.55f}, {320, 50}, "");
  handler->_duoScoreText = UiBuild::Label("ScoreText", widget, {0.6f, 0.2f}, {320, 40}, "");
  handler->_carImage =
      UiBuild::Placed("CarImage", widget, {0.25f, 0.45f}, {100, 60})->AddComponent<platform::ui::Image>();
  // The returned sprites are not kept. Each car's two icons are asked for by name ahead of time,
  // before the widget has any duo to show.
  for (const auto& car : cars->CarConfigs) {
    UiBuild::Sprite(car.BlueIcon);
    UiBuild::Sprite(car.PinkIcon);
  }
  controller->_widgetHandler = handler;
  // Moved only after the loop above has read the cars, since the parameter is empty from here on.
  controller->_garageCarConfigs = std::move(cars);
  widget->SetActive(false);
  return controller;
}

}  // namespace

// Throws std::invalid_argument at the first rule that fails, naming the field, so a configuration
// with several mistakes reports them one at a time.
void RunConfig::Validate() const {
  if (_maximumTutoCoins < 0) throw std::invalid_argument("_maximumTutoCoins must not be negative");
  if (_resumeTextDisplayedInSecondsMaxValue < 1)
    throw std::invalid_argument("_resumeTextDisplayedInSecondsMaxValue must be at least 1");
  // Written as a negated comparison so that NaN is refused too: every ordered comparison with NaN
  // is false, and a plain "<= 0" test would let it through.
  if (!(_resumeDurationSpeedInSeconds > 0))
    throw std::invalid_argument("_resumeDurationSpeedInSeconds must be positive");
  if (!(_minSpeed >= 0)) throw std::invalid_argument("_minSpeed must not be negative");
  // Equal speeds are accepted, as with 5 and 5, which gives a run at constant speed. A maximum of
  // 4 with a minimum of 5 is refused.
  if (!(_maxSpeed >= _minSpeed)) throw std::invalid_argument("_maxSpeed must not be below _minSpeed");
  if (!(_speedBuildupTime > 0)) throw std::invalid_argument("_speedBuildupTime must be positive");
  _cutsceneTimeline.Validate();
  // The order of the tracks carries meaning, the shooter's being first and the driver's second.
  // The count can be checked here, the order cannot, so authored data has to keep to it.
  if (_cutsceneTimeline.tracks.size() < 2)
    throw std::invalid_argument("_cutsceneTimeline needs the shooter's track and then the driver's");
  const auto& signals = _cutsceneTimeline.signals;
  // An empty list of signals is refused as well, since none_of is true for an empty range.
  if (std::none_of(signals.begin(), signals.end(), [](const auto& signal) { return signal.method == CUTSCENE_END; }))
    throw std::invalid_argument(std::string("_cutsceneTimeline must end on a \"") + CUTSCENE_END + "\" signal");
  if (!(_driverTotalMovementObjective >= 0))
    throw std::invalid_argument("_driverTotalMovementObjective must not be negative");
  if (!(_shooterTotalMovementObjective >= 0))
    throw std::invalid_argument("_shooterTotalMovementObjective must not be negative");
  if (_killRobotsObjective.RequiredAmount() < 1)
    throw std::invalid_argument("_killRobotsObjective needs a requiredAmount of at least 1");
  _readyGoAnimator.Validate();
  const auto& parameters = _readyGoAnimator.parameters;
  // Name and type must both match: a trigger or float called StartAnimation does not count.
  if (std::none_of(parameters.begin(), parameters.end(), [](const auto& parameter) {
        return parameter.name == READY_GO_START && parameter.type == platform::render::AnimatorParameterType::Bool;
      }))
    throw std::invalid_argument(std::string("_readyGoAnimator needs the bool \"") + READY_GO_START + "\"");
  // The end event may sit on any state of any layer; one match is enough, and an animator without
  // layers is refused.
  bool ends = false;
  for (const auto& layer : _readyGoAnimator.layers)
    for (const auto& state : layer.states)
      for (const auto& event : state.events) ends = ends || event.functionName == READY_GO_END;
  if (!ends) throw std::invalid_argument(std::string("_readyGoAnimator must end on a \"") + READY_GO_END + "\" event");
}

// The tutorial's default objective asks for 3 enemies and allows 3 spawned, so all that are needed
// can be out together.
SegmentObjective DefaultKillRobotsObjective() {
  SegmentObjective objective;
  objective.name = "Objective_Tuto_Kill_R";
  objective._enemyPrefabName = "R";
  objective._alterColorEnemyPrefabNameWithColor = true;
  objective._minSpawnDelay = 1;
  objective._maxSpawnDelay = 2;
  objective._spawnOffsetBehindCar = 20;
  objective._maxSpawnedEnemiesAmount = 3;
  objective._requiredAmount = 3;
  return objective;
}

// Both tracks have a shot from 0 to 2 and the end signal sits at 2, the timeline's duration.
// Changing the duration means moving the shots and the signal with it. The shooter's track stays
// first, as Validate expects.
platform::render::TimelineAsset DefaultCutsceneTimeline() {
  platform::render::TimelineAsset timeline;
  timeline.name = "IntroCutscene";
  timeline.duration = 2;
  timeline.tracks = {{"ShooterShots", {{0, 2}}, false}, {"DriverShots", {{0, 2}}, false}};
  timeline.signals = {{2, CUTSCENE_END}};
  return timeline;
}

platform::render::AnimatorController DefaultReadyGoAnimator() {
  using namespace platform::render;
  AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  // Idle loops while it waits. ReadyGo does not loop and calls the end function at time 1, the
  // event that Validate searches for.
  layer.states = {{"Idle", 1, 1, true, {}}, {"ReadyGo", 1, 1, false, {{1, READY_GO_END}}}};
  layer.transitions = {{"Idle", "ReadyGo", {{READY_GO_START, AnimatorConditionMode::If, 0}}}};
  AnimatorController controller;
  controller.name = "ReadyGo";
  // The bool starts at 0, so the transition's If condition fails and the animator rests in Idle
  // until the bool is set.
  controller.parameters = {{READY_GO_START, AnimatorParameterType::Bool, 0}};
  controller.layers = {layer};
  return controller;
}

// The caller supplies the parent and the screens manager; what else the controller is given here
// is built or loaded below.
Ref<GameplayController> BuildRunObjects(const Ref<SceneObject>& parent, const Ref<ScreensManager>& screensManager,
                                        const RunConfig& config) {
  // Checked before the first object is created, so a bad configuration throws without leaving half
  // a run in the scene.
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
  auto landscape = object->AddComponent<LandscapeController>();
  ConfigureDecor(*landscape, DecorConfig::LoadDefault());
  auto tutorial = object->AddComponent<TutorialManager>();
  tutorial->viewId = TUTORIAL_MANAGER_VIEW;
  auto& variables = platform::gameevents::GameEventRegistry::Current();
  // These are the registry's own variables, found under the names that GyroData declares, so the
  // tutorial measures the input without a reference to the tilt reader. It keeps their addresses,
  // and the registry must outlive it.
  tutorial->_driverXInput = &variables.GetVariable<platform::gameevents::FloatVariable>(GyroData::DRIVER_INPUT_ON_X);
  tutorial->_shooterXInput = &variables.GetVariable<platform::gameevents::FloatVariable>(GyroData::SHOOTER_INPUT_ON_X);
  tutorial->_driverTotalMovementObjective = config._driverTotalMovementObjective;
  tutorial->_shooterTotalMovementObjective = config._shooterTotalMovementObjective;
  tutorial->_killRobotsObjective = config._killRobotsObjective;
  object->AddComponent<SwitchController>()->viewId = SWITCH_CONTROLLER_VIEW;

  gameplay->_screensManager = screensManager;
  // Loaded once and shared as const: the duo widget below gets the same configuration, so its car
  // pictures agree with what the controller uses.
  gameplay->_garageCarConfigs = std::make_shared<const GarageCarConfigs>(GarageCarConfigs::LoadDefault());
  // The road has to exist before the landscape's smoothing is set, since that is read back from
  // this manager and not from the file. The two then ease alike.
  gameplay->_segmentsManager = BuildSegmentsManager(root);
  // The decor eases toward the road coordinate as the shooter's road does.
  landscape->_worldNetworkSmoothingMovementConfig = gameplay->_segmentsManager->_worldNetworkSmoothingMovementConfig;
  gameplay->_camerasController = BuildCameras(root);

  // Tilt input runs only from the start of play.
  auto gyro = SceneObject::Create("Gyro", root);
  gameplay->_gyroData = gyro->AddComponent<GyroData>();
  gyro->SetActive(false);
  auto turret = SceneObject::Create("Turret", root);
  auto turretTransform = turret->AddComponent<platform::room::ReplicatedTransform>();
  turretTransform->viewId = TURRET_VIEW;
  // The turret's position is kept out of replication, so the other device's copy does not
  // overwrite where this one has placed it.
  turretTransform->syncPosition = false;
  gameplay->_FPSController = turret->AddComponent<FPSController>();
  // The gun is tied to its input by the variable's name alone. A name that differs from the
  // writer's would give a variable that nobody changes.
  gameplay->_FPSController->xInput =
      &platform::gameevents::GameEventRegistry::Current().GetVariable<platform::gameevents::FloatVariable>(
          SHOOTER_INPUT_VARIABLE);
  const CombatConfig combat = LoadCombatConfig();
  gameplay->_enemiesController = SceneObject::Create("Enemies", root)->AddComponent<EnemiesController>();
  gameplay->_enemiesController->viewId = ENEMIES_CONTROLLER_VIEW;
  gameplay->_enemiesController->_availableEnemies = AvailableEnemies(combat);
  gameplay->_explosionsManager = SceneObject::Create("Explosions", root)->AddComponent<ExplosionsManager>();
  gameplay->_projectilesRoot = SceneObject::Create("Projectiles", root);

  // Intro. The director on the cut-scene's object, so that its end signal reaches it; each device plays
  // its own copy of the timeline, since muting a track changes it.
  auto intro = SceneObject::Create("Intro", root);
  auto cutscene = intro->AddComponent<CutsceneIntroManager>();
  auto director = intro->AddComponent<platform::render::PlayableDirector>();
  director->SetPlayableAsset(std::make_shared<platform::render::TimelineAsset>(config._cutsceneTimeline));
  // Each track gets an object of its own name, bound under that name, so track names should differ
  // from one another. The objects start inactive, leaving it to the director to show them during
  // their shots.
  for (const auto& track : config._cutsceneTimeline.tracks) {
    auto shots = SceneObject::Create(track.name, intro);
    shots->SetActive(false);
    director->SetBinding(track.name, shots);
  }
  cutscene->playableDirector = director;
  // Disabled until the cut-scene needs it; with priority 20 it then outranks the driver's,
  // shooter's and switch cameras without any change to them.
  cutscene->cutsceneCam = AddVirtualCamera("CutsceneCamera", intro, false, CUTSCENE_CAMERA_PRIORITY);
  auto path = SceneObject::Create("CutscenePath", intro)->AddComponent<platform::camerarig::WaypointPath>();
  // The path runs from x -6 to x 6 and is highest and farthest ahead in the middle, at height 3
  // and z 9.
  path->waypoints.assign(std::begin(CUTSCENE_PATH), std::end(CUTSCENE_PATH));
  cutscene->cutsceneCam->GetSceneObject().AddComponent<platform::camerarig::TrackedDolly>()->SetPath(path);
  gameplay->_cutsceneIntroManager = cutscene;
  // The cut-scene's heads and speech bubbles: the local player's, then the mate's.
  auto icons = SceneObject::Create("Icons", intro);
  // One pass fills both lists, so playerHeads and playerBubbles stay parallel: index 0 is the
  // local player's pair and index 1 the mate's.
  for (const bool mate : {false, true}) {
    auto headObject = SceneObject::Create(mate ? "MateHead" : "LocalHead", icons);
    headObject->AddComponent<platform::render::SpriteRenderer>();
    auto head = headObject->AddComponent<SpriteCharacterPicker>();
    head->isASpriteRenderer = true;
    head->mateVersion = mate;
    // Two colours by two characters give four sprites for each head. The record takes the colour
    // first, while the sprite's name puts the character first, as in Head_Alice_Blue.
    for (const PlayerColor color : {PlayerColor::Blue, PlayerColor::Pink})
      for (const PlayerCharacter character : {PlayerCharacter::Alice, PlayerCharacter::Bob})
        head->spritesList.push_back(
            {color,
             character,
             UiBuild::Sprite("Head_" + platform::EnumToString(character) + "_" + platform::EnumToString(color)),
             {}});
    cutscene->playerHeads.push_back(head);
    auto bubbleObject = SceneObject::Create(mate ? "MateBubble" : "LocalBubble", icons);
    bubbleObject->AddComponent<platform::render::SpriteRenderer>();
    auto bubble = bubbleObject->AddComponent<SpriteColorPicker>();
    bubble->isASpriteRenderer = true;
    bubble->mateVersion = mate;
    // A bubble depends on the colour alone, so two sprites cover both characters.
    bubble->sprites = {{PlayerColor::Blue, UiBuild::Sprite("Bubble_Blue"), {}},
                       {PlayerColor::Pink, UiBuild::Sprite("Bubble_Pink"), {}}};
    cutscene->playerBubbles.push_back(bubble);
  }
  // The ready-go manager on its animator's object, so that the animation's end event reaches it.
  auto readyGoObject = UiBuild::Rect("ReadyYeahGoGo", intro);
  // Made inactive before the animator and manager are added, so that they first come alive with
  // their fields already set.
  readyGoObject->SetActive(false);
  readyGoObject->AddComponent<platform::ui::Canvas>();
  UiBuild::Label("Caption", readyGoObject, {0.5f, 0.6f}, {800, 200}, "READY? GO!");
  auto animator = readyGoObject->AddComponent<platform::render::Animator>();
  // A copy of the configured animator, so the caller's configuration need not outlive the run. It
  // is shared as const, unlike the timeline, whose tracks get muted.
  animator->SetController(std::make_shared<const platform::render::AnimatorController>(config._readyGoAnimator));
  auto readyGo = readyGoObject->AddComponent<IntroManager>();
  // The manager is given its own object, which lets it show and hide the caption and the animator
  // as one.
  readyGo->readyYeahGoGo = readyGoObject;
  readyGo->rygAnimator = animator;
  gameplay->_introManager = readyGo;

  // The HUD comes before the duo widget because the widget's parent is one of the HUD's canvases.
  gameplay->_inGameUIController = BuildInGameUI(root, LoadSceneConfig<HudConfig>(VANTREL_DATA_DIR "/hud.json"));
  gameplay->_duoToBeatController =
      BuildDuoToBeat(gameplay->_inGameUIController->_nonInteractiveCanvases, gameplay->_garageCarConfigs);

  // Plain settings with no part of their own to live in; Validate has already checked their
  // ranges.
  gameplay->_maximumTutoCoins = config._maximumTutoCoins;
  gameplay->_resumeTextDisplayedInSecondsMaxValue = config._resumeTextDisplayedInSecondsMaxValue;
  gameplay->_resumeDurationSpeedInSeconds = config._resumeDurationSpeedInSeconds;
  return gameplay;
}
