#pragma once

#include <string>
#include <vector>

#include "app/common/PlayerColor.h"
#include "combat/CarRealtimeModel.h"
#include "combat/NetworkSmoothingMovementConfig.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/room/ReplicatedComponent.h"

class AutomaticRifle;
class CarBlinker;
class CarHealth;
class CarMaterialDamageManager;
class HalftoneCarColorSwapper;
class VFXDamageManager;

namespace platform::camerarig {
class VirtualCamera;
}

// The shared car, seen on both devices: the driver's device steers it from the tilt and publishes its
// sideways position, the other eases toward it; its trigger turns coins and obstacles into pick-ups and
// damage; every change of its health shows on both devices. A collider whose object carries this is the car.
class CarController : public platform::room::ReplicatedComponent<CarRealtimeModel> {
 public:
  // Editor values.
  platform::gameevents::FloatVariable* _xInput = nullptr;  // the driver's tilt, -1..1
  float _roadWidthClamp = 12;
  float _xSpeed = 60;     // units per second at full input
  float _carMaxTilt = 8;  // roll in degrees at input 1
  platform::Ref<platform::render::ParticleSystem> _deathExplosion;
  platform::Ref<CarMaterialDamageManager> _carMaterialDamageManager;
  platform::Ref<VFXDamageManager> _VFXDamageManager;
  platform::Ref<platform::render::Animator> _carAnimator;  // may be absent
  std::string _obstacleFilterTag = "Obstacle";
  std::string _bossLaserFilterTag = "BossLaser";
  platform::Ref<AutomaticRifle> _automaticRifleController;
  NetworkSmoothingMovementConfig _networkSmoothingMovementConfig;
  // Debug menu switches.
  bool _noDeathCheat = false;
  bool _noDamageCheat = false;

  // Raised on each device when a car object has started there, whoever created it.
  static platform::Event<platform::Ref<CarController>>& OnNewCarInstanciatedEvent();
  // True after the damage feedback, false after the regeneration feedback; never at death.
  static platform::Event<bool>& OnHealthValueChangedEvent();
  // Raised on the room owner's device only, for each damaging contact, with the touching collider's name.
  static platform::Event<const std::string&>& OnCollisionWithDamageSourceEvent();
  // Raised on the driver's device for each coin the car picks up.
  platform::Event<> OnCoinPickedUpEvent;
  // Raised on each device when the car's replicated health reaches 0.
  platform::Event<> OnDeathEvent;

  const platform::Ref<AutomaticRifle>& AutomaticRifleController() const { return _automaticRifleController; }
  // Paints the car's colour-swapping parts in the colour.
  void SetStartingColor(PlayerColor color);
  // The camera follows and looks at the car's rifle.
  void AttachShooterCamera(platform::camerarig::VirtualCamera& camera);
  // The camera follows and looks at the car.
  void AttachDriverCamera(platform::camerarig::VirtualCamera& camera);
  // Marks the local player as this car's driver and takes ownership of the car's and its health's models.
  void RequestOwnerShip();
  // Also pauses the health timers.
  void Pause(bool paused);
  // After the local role has flipped at a role switch.
  void OnSwitch();
  void SetNoDeathCheat(bool on) { _noDeathCheat = on; }
  void SetNoDamageCheat(bool on) { _noDamageCheat = on; }
  void StartCarHealAnimation();
  void StartCarTookDamageAnimation();

  PlayerColor StartingColor() const { return _startingColor; }
  bool IsLocalPlayerDriver() const { return _isLocalPlayerDriver; }
  bool Paused() const { return _paused; }
  bool IsDead() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(platform::physics::Collider& other) override;
  void OnTriggerStay(platform::physics::Collider& other) override;

 protected:
  void OnModelReplaced(CarRealtimeModel* previous, CarRealtimeModel* current) override;

 private:
  void MoveKinematic(float dt);
  void OnXPositionDidChange(CarRealtimeModel& model, float value);
  void OnHealthValueChanged(bool isFull, bool isDead);
  // Only the room owner's device reports, so that each contact reaches the analytics once.
  void DispatchCollisionEvent(const std::string& name);
  void StopEngineSound();

  float _lastReceivedPosition = 0;
  platform::Ref<CarHealth> _carHealth;
  platform::Ref<CarBlinker> _carBlinker;
  std::vector<platform::Ref<HalftoneCarColorSwapper>> _halftoneCarColorSwappers;
  PlayerColor _startingColor = PlayerColor::Undefined;
  bool _isLocalPlayerDriver = false;
  bool _paused = true;
  bool _engineSoundRunning = false;
  platform::audio::EventInstance _engineSoundInstance;
};
