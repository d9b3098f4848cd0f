#pragma once

#include <string>

#include "app/common/PlayerColor.h"
#include "combat/EnemyRealtimeModel.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/room/ReplicatedComponent.h"

class EnemyShield;

// The base of the run's enemies: a networked object created by the shooter's device. It carries the
// replicated hit colour and health, takes hits of its colour, and runs its phases on the shooter's device
// only, from what each kind keeps in its own replicated model, so that a new shooter goes on with them.
class Enemy : public platform::room::ReplicatedComponent<EnemyRealtimeModel> {
 public:
  // Editor, per template.
  int _startingHealth = 1;
  platform::Ref<EnemyShield> _shield;
  int _roadBoundsOnX = 0;  // half-width of the band it may spawn in
  float _YSpawnOffset = 0;

  // Raised on every device at the enemy's first frame.
  static platform::Event<platform::Ref<Enemy>>& OnEnemyInstantiatedEvent();
  // Raised by a kind when it is killed.
  static platform::Event<platform::Ref<Enemy>>& OnEnemyKilledEvent();
  // Raised by a kind when its object goes away: where, and the explosion template to show there.
  static platform::Event<platform::Vector3, const std::string&>& OnEnnemyDestroyedEvent();

  int RoadBoundsOnX() const { return _roadBoundsOnX; }
  float YSpawnOffset() const { return _YSpawnOffset; }
  // Undefined while no model is bound.
  PlayerColor CurrentHitColorFilter() const;
  bool Paused() const { return _paused; }

  // On the shooter's device, right after creation: the car, the hit colour, then the starting health.
  void Init(const platform::Ref<platform::SceneObject>& playerCarTransform, PlayerColor startingColor);
  void SetCurrentColor(PlayerColor color);
  void SetPlayerTransform(const platform::Ref<platform::SceneObject>& playerCarTransform);
  // The local client owns the enemy's object and its replicated transform.
  void RequestOwnerShip();
  // A projectile of damageColor struck: true when it matched the hit colour.
  bool TryHit(PlayerColor damageColor, platform::Vector3 projectilePosition, platform::Vector3 robotPosition);
  void OnHitRightColor();
  void OnHitWrongColor(platform::Vector3 projectilPosition, platform::Vector3 robotPosition);

  virtual void SetDisplayedColor(PlayerColor /*color*/, bool /*withSwapAnimation*/) {}
  virtual void OnSwitch(const platform::Ref<platform::SceneObject>& playerCarTransform);
  virtual void Pause(bool value);
  virtual bool ManageCurrentPhase(float deltaTime);
  // Runs the current phase for this frame; true when it is over.
  virtual bool ManageCurrentPhaseInternal(float currentPhaseTime, float deltaTime) = 0;
  virtual void GoNextPhase() = 0;
  // Adds the frame time to the phase time kept in the kind's model; the new total.
  virtual float UpdateCurrentPhaseTime(float deltaTime) = 0;
  // One hit of the right colour.
  virtual void RegisterHit() = 0;

  void Start() override;
  void Update() override;

 protected:
  void OnModelReplaced(EnemyRealtimeModel* previous, EnemyRealtimeModel* current) override;

  // Takes one hit point; true only for the hit that brings the health from above 0 to 0 or below. The
  // destruction waits for the end of the frame, so a second hit in the same step must not kill again.
  bool LoseOneHealth();

  platform::Ref<platform::SceneObject> _playerCarTransform;
  bool _paused = true;

 private:
  void OnHitColorFilterDidChange(EnemyRealtimeModel& model, PlayerColor value);
};
