/*
 * Steering, replication, contacts and health meet here, and _isLocalPlayerDriver decides which
 * part a device plays. On the driver's device Update moves the car and writes xPosition to the
 * model, whose change event gives the other device the target it eases toward. Contacts on the
 * driver's device go to CarHealth::TakeDamage, and the changed health comes back through
 * OnHealthValueChanged, which plays the feedback and raises the events. RequestOwnerShip and
 * OnSwitch set the role; Awake must have connected the health event before the first hit.
 */
#include "combat/CarController.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/audio/SFXInGameEvents.h"
#include "app/settings/SettingsUIController.h"
#include "combat/AutomaticRifle.h"
#include "combat/CarBlinker.h"
#include "combat/CarHealth.h"
#include "combat/CarMaterialDamageManager.h"
#include "combat/Coin.h"
#include "combat/EnemyRobot.h"
#include "combat/HalftoneCarColorSwapper.h"
#include "combat/ScreenShakesManager.h"
#include "combat/VFXDamageManager.h"
#include "online/PlayersManager.h"
#include "online/QyrRealtime.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace {
// These events belong to no single car, so a listener can subscribe before a car exists and also
// hears of later ones.
struct CarEvents {
  platform::Event<platform::Ref<CarController>> newCar;
  platform::Event<bool> healthValueChanged;
  platform::Event<const std::string&> collisionWithDamageSource;
};
platform::DeviceLocal<CarEvents> events;

constexpr const char* DAMAGE_TAKEN = "DamageTaken";

// Takes the sound as a pointer to member, so the caller can name it without first checking that
// the sound table exists. Without the table or the audio manager nothing plays.
void PlayOneShot(const platform::audio::EventReference SFXInGameEvents::*sound, platform::Vector3 position) {
  auto audio = AudioManager::Instance();
  auto sounds = SFXInGameEvents::instance();
  if (audio && sounds) audio->PlayOneShot((*sounds).*sound, position);
}
}  // namespace

platform::Event<platform::Ref<CarController>>& CarController::OnNewCarInstanciatedEvent() {
  return events->newCar;
}

platform::Event<bool>& CarController::OnHealthValueChangedEvent() {
  return events->healthValueChanged;
}

platform::Event<const std::string&>& CarController::OnCollisionWithDamageSourceEvent() {
  return events->collisionWithDamageSource;
}

void CarController::Awake() {
  _carHealth = GetComponent<CarHealth>();
  _carBlinker = GetComponent<CarBlinker>();
  if (_carHealth) _carHealth->OnHealthValueChangedEvent.Subscribe(this, &CarController::OnHealthValueChanged);
}

// The new-car event comes last: a listener that calls SetStartingColor in response needs the
// colour swappers collected above.
void CarController::Start() {
  _halftoneCarColorSwappers = GetSceneObject().GetComponentsInChildren<HalftoneCarColorSwapper>(true);
  auto audio = AudioManager::Instance();
  auto sounds = SFXInGameEvents::instance();
  if (audio && sounds) _engineSoundInstance = audio->PlayLoop(sounds->engineRunning);
  _engineSoundRunning = true;
  OnNewCarInstanciatedEvent().Invoke(platform::Ref<CarController>::FromThis(this));
}

void CarController::OnDestroy() {
  // Death has already stopped the loop and cleared the flag, so destroying a dead car does not
  // stop it a second time.
  if (_engineSoundRunning) StopEngineSound();
}

void CarController::StopEngineSound() {
  _engineSoundRunning = false;
  if (auto audio = AudioManager::Instance()) audio->StopLoop(_engineSoundInstance);
}

// Moves the subscription along with the model, so a replaced model can no longer move the car.
void CarController::OnModelReplaced(CarRealtimeModel* previous, CarRealtimeModel* current) {
  if (previous) previous->xPositionDidChange.Unsubscribe(this, &CarController::OnXPositionDidChange);
  if (current) current->xPositionDidChange.Subscribe(this, &CarController::OnXPositionDidChange);
}

void CarController::Update() {
  if (!_paused) MoveKinematic(platform::CurrentTime().DeltaTime());
}

void CarController::MoveKinematic(float dt) {
  platform::Transform& transform = GetTransform();
  if (_isLocalPlayerDriver) {
    const float input = _xInput ? _xInput->Value() : 0.0f;
    // Read each frame: a change in the settings during the run steers from the next frame.
    const float steer = std::clamp(input * SettingsUIController::DrivingSensitivity(), -1.0f, 1.0f);
    platform::Vector3 position = transform.Position();
    // At a tilt of 0.5 and a sensitivity of 1.5, steer is 0.75, so with the default speed a frame
    // of 0.02 seconds moves the car 60 * 0.75 * 0.02 = 0.9 units, stopping at the road's edge.
    position.x = std::clamp(position.x + _xSpeed * steer * dt, -_roadWidthClamp, _roadWidthClamp);
    transform.SetPosition(position);
    // The roll follows the raw tilt, without sensitivity or clamp.
    const platform::Vector3 angles = transform.EulerAngles();
    transform.SetEulerAngles({angles.x, angles.y, -_carMaxTilt * input});
    if (Model()) Model()->xPosition = position.x;
    return;
  }
  // Clears the roll left over from driving when this device has given up the wheel, as the roll is
  // not replicated.
  transform.SetLocalRotation(platform::Quaternion::Identity());
  platform::Vector3 local = transform.LocalPosition();
  local.x = _networkSmoothingMovementConfig.Ease(local.x, _lastReceivedPosition, dt);
  transform.SetLocalPosition(local);
}

void CarController::OnXPositionDidChange(CarRealtimeModel&, float value) {
  // The driver's own transform is the source of the value, so its device takes no target from the
  // model.
  if (_isLocalPlayerDriver) return;
  // The value comes from the other device: a car off the road or at no place at all is never shown.
  if (!std::isfinite(value)) {
    platform::LogWarning("CarController::OnXPositionDidChange : ignored a position that is not a number");
    return;
  }
  // The finite check has to come first, because std::clamp hands a NaN through unchanged.
  _lastReceivedPosition = std::clamp(value, -_roadWidthClamp, _roadWidthClamp);
}

void CarController::OnTriggerEnter(platform::physics::Collider& other) {
  platform::SceneObject& object = other.GetSceneObject();
  // PickupCoin stands before the role test so that it runs on both devices; if it returns false,
  // no pick-up is counted.
  if (auto coin = object.GetComponent<Coin>(); coin && coin->PickupCoin() && _isLocalPlayerDriver)
    OnCoinPickedUpEvent.Invoke();
  if (!_isLocalPlayerDriver || _noDamageCheat || !_carHealth) return;
  if (object.Tag() == _obstacleFilterTag) {
    _carHealth->TakeDamage(1);
    DispatchCollisionEvent(object.Name());
  } else if (object.Tag() == _bossLaserFilterTag) {
    // Laser hits never reach the damage analytics.
    _carHealth->TakeDamage(1);
  }
}

// Called again and again while the two overlap, so two flags on the robot limit the report and the
// hit to once each. The report comes before the role test because the room owner may be either
// player.
void CarController::OnTriggerStay(platform::physics::Collider& other) {
  auto robot = other.GetSceneObject().GetComponent<EnemyRobot>();
  if (!robot) return;
  if (!robot->HasDispatchedAnalyticsCollisionEvent()) {
    robot->FlagHasDispatchedAnalyticsCollisionEvent();
    DispatchCollisionEvent(robot->GetSceneObject().Name());
  }
  if (!_isLocalPlayerDriver || robot->HasCollidedWithPlayer()) return;
  // Reaching the car is not a kill: no kill event, only the point it costs.
  if (auto realtime = QyrRealtime::Instance()) realtime->Destroy(robot->GetSceneObjectRef());
  // The robot is removed even when the hit costs nothing, whether because of the cheat or because
  // CarHealth is still in its cooldown.
  if (!_noDamageCheat && _carHealth) _carHealth->TakeDamage(1);
  robot->FlagHasCollidedWithPlayer();
}

void CarController::DispatchCollisionEvent(const std::string& name) {
  if (PlayersManager::Instance().IsLocalPlayerRoomOwner()) OnCollisionWithDamageSourceEvent().Invoke(name);
}

// Runs for each change of the replicated health, so both devices give the same feedback without a
// message of their own. Death is tested first and skips the damage feedback of the last hit.
void CarController::OnHealthValueChanged(bool isFull, bool isDead) {
  const platform::Vector3 position = GetTransform().Position();
  if (isDead) {
    // The cheat suppresses only the consequences: the health stays at 0 or below, and IsDead still
    // returns true until it regenerates.
    if (_noDeathCheat) return;
    if (_deathExplosion) _deathExplosion->Play();
    PlayOneShot(&SFXInGameEvents::playerDeath, position);
    StopEngineSound();
    OnDeathEvent.Invoke();
  } else if (isFull) {
    StartCarHealAnimation();
    PlayOneShot(&SFXInGameEvents::playerRegen, position);
    if (_carMaterialDamageManager) _carMaterialDamageManager->RegenOrDamageOnMaterial(true);
    if (_VFXDamageManager) _VFXDamageManager->StopPlay();
    OnHealthValueChangedEvent().Invoke(false);
  } else {
    // The blink is as long as the time in which further hits are ignored. The call comes from
    // _carHealth's own event, so the reference is set here.
    if (_carBlinker) _carBlinker->Blink(_carHealth->DamageCooldownDuration());
    PlayOneShot(&SFXInGameEvents::playerTookDamage, position);
    if (auto shakes = ScreenShakesManager::Instance()) {
      const bool driver = PlayersManager::Instance().IsLocalPlayerDriver();
      shakes->ImpulseScreenShake(ScreenShakesManager::ScreenShakesTypesEnum::MidShakeDamage,
                                 driver ? PlayerRole::Driving : PlayerRole::Shooting);
    }
    if (_carMaterialDamageManager) _carMaterialDamageManager->RegenOrDamageOnMaterial(false);
    StartCarTookDamageAnimation();
    if (_VFXDamageManager) _VFXDamageManager->StartPlay();
    OnHealthValueChangedEvent().Invoke(true);
  }
}

bool CarController::IsDead() const {
  return _carHealth && _carHealth->IsDead();
}

void CarController::StartCarHealAnimation() {
  if (_carAnimator) _carAnimator->SetBool(DAMAGE_TAKEN, false);
}

void CarController::StartCarTookDamageAnimation() {
  if (_carAnimator) _carAnimator->SetBool(DAMAGE_TAKEN, true);
}

// Before Start the list of swappers is empty, so an early call only stores the colour and paints
// nothing.
void CarController::SetStartingColor(PlayerColor color) {
  _startingColor = color;
  for (auto& swapper : _halftoneCarColorSwappers)
    if (swapper) swapper->SetColors(color);
}

void CarController::AttachShooterCamera(platform::camerarig::VirtualCamera& camera) {
  if (!_automaticRifleController) {
    platform::LogError("CarController::AttachShooterCamera : the car has no rifle");
    return;
  }
  camera.SetFollow(_automaticRifleController->GetSceneObjectRef());
  camera.SetLookAt(_automaticRifleController->GetSceneObjectRef());
}

void CarController::AttachDriverCamera(platform::camerarig::VirtualCamera& camera) {
  camera.SetFollow(GetSceneObjectRef());
  camera.SetLookAt(GetSceneObjectRef());
}

void CarController::RequestOwnerShip() {
  // Set before the model check, so a car without a model can still be steered here; MoveKinematic
  // then skips publishing.
  _isLocalPlayerDriver = true;
  if (!Model()) {
    platform::LogError("CarController::RequestOwnerShip : the car has no model");
    return;
  }
  Model()->meta.SetOwnership();
  // Only the driver writes the health record; the room refuses the other device's writes.
  if (_carHealth && _carHealth->Model()) _carHealth->Model()->meta.SetOwnership();
}

// Both flags start as true, so the car stands still and its timers wait until the first
// Pause(false).
void CarController::Pause(bool paused) {
  _paused = paused;
  if (_carHealth) _carHealth->Pause(paused);
}

// Reads the role again, so the next Update takes the other branch of MoveKinematic. Ownership of
// the models is not moved here; RequestOwnerShip does that.
void CarController::OnSwitch() {
  _isLocalPlayerDriver = PlayersManager::Instance().IsLocalPlayerDriver();
  for (auto& swapper : _halftoneCarColorSwappers)
    if (swapper) swapper->StartSwapColorsCoroutines();
  if (_VFXDamageManager) _VFXDamageManager->OnSwitch();
}
