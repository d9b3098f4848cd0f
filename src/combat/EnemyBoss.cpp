/*
 * Runs the boss's attack cycle and shows its lasers. On each active frame the base class calls
 * ManageCurrentPhaseInternal, which moves the boss and tells whether the phase is over, and then,
 * if it is, GoNextPhase, which picks the following one. The phases don't switch the laser objects
 * themselves: they write a laser state, and its change event comes back to
 * OnRealtimeLasersStateChanged. Hits arrive outside this cycle, so the second phase can begin
 * during any step of it.
 */
#include "combat/EnemyBoss.h"

#include <cmath>

#include "combat/BossColorSwapper.h"
#include "combat/EnemyBossRealtimeModelHandler.h"
#include "combat/ScreenShakesManager.h"
#include "online/PlayersManager.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"

namespace {

// From a to b over the duration; b from its end on, also for a duration of 0.
float Travel(float a, float b, float time, float duration) {
  // The end is tested before the division, so a duration of 0 never divides. From 10 to 4 over 2
  // seconds gives 7 after 1 second.
  return time >= duration ? b : platform::math::Lerp(a, b, time / duration);
}

}  // namespace

// The handler must sit on the same object: the phase methods use it without a test.
void EnemyBoss::Awake() {
  _realtimeModelHandler = GetComponent<EnemyBossRealtimeModelHandler>();
  _realtimeModelHandler->OnLasersStateDidChangeEvent.Subscribe(this, &EnemyBoss::OnRealtimeLasersStateChanged);
  // Half the starting health, a half going to the even neighbour (the default rounding mode).
  _healthValueForSecondPhase = static_cast<int>(std::nearbyint(_startingHealth * 0.5));
}

void EnemyBoss::OnDestroy() {
  if (_realtimeModelHandler)
    _realtimeModelHandler->OnLasersStateDidChangeEvent.Unsubscribe(this, &EnemyBoss::OnRealtimeLasersStateChanged);
  // Every colour but Blue takes the pink explosion, Undefined without a model included.
  const bool blue = CurrentHitColorFilter() == PlayerColor::Blue;
  OnEnnemyDestroyedEvent().Invoke(GetTransform().Position(), blue ? _blueExplosionPrefab : _pinkExplosionPrefab);
}

void EnemyBoss::SetDisplayedColor(PlayerColor color, bool withSwapAnimation) {
  for (const auto& swapper : _colorSwappers) {
    if (!swapper) continue;
    if (withSwapAnimation) {
      swapper->SwapColor(color);
    } else {
      swapper->SetColor(color);
    }
  }
}

// The arguments are "both" and "left", and the second counts only when the first is false: (false,
// false) means the right laser alone.
void EnemyBoss::OnRealtimeLasersStateChanged(LasersStateEnum state) {
  switch (state) {
    case LasersStateEnum::PrepaLeft: ShowLaserPreparation(false, true); break;
    case LasersStateEnum::PrepaRight: ShowLaserPreparation(false, false); break;
    case LasersStateEnum::PrepaBoth: ShowLaserPreparation(true, false); break;
    case LasersStateEnum::FireLeft: FireLaser(false, true); break;
    case LasersStateEnum::FireRight: FireLaser(false, false); break;
    case LasersStateEnum::FireBoth: FireLaser(true, false); break;
    case LasersStateEnum::None:
    case LasersStateEnum::Stop: StopLasers(); break;
  }
}

void EnemyBoss::ShowLaserPreparation(bool fireBothLasers, bool useLeftLaser) {
  if (_leftLaserGround && (fireBothLasers || useLeftLaser)) _leftLaserGround->SetActive(true);
  if (_rightLaserGround && (fireBothLasers || !useLeftLaser)) _rightLaserGround->SetActive(true);
}

// Only switches on. The ground marks stay lit during the firing, until StopLasers puts out marks
// and beams together.
void EnemyBoss::FireLaser(bool fireBothLasers, bool useLeftLaser) {
  if (_leftLaser && (fireBothLasers || useLeftLaser)) _leftLaser->SetActive(true);
  if (_rightLaser && (fireBothLasers || !useLeftLaser)) _rightLaser->SetActive(true);
}

void EnemyBoss::HideLaserPreparation() {
  for (const auto& ground : {_leftLaserGround, _rightLaserGround})
    if (ground) ground->SetActive(false);
}

void EnemyBoss::StopLasers() {
  HideLaserPreparation();
  for (const auto& laser : {_leftLaser, _rightLaser})
    if (laser) laser->SetActive(false);
}

// Solves the strike position for the boss: with an offset of 2 and a target at 1, it stands at 3
// to use the left laser and at -1 to use the right one.
float EnemyBoss::GetTargetPosition(float basePosition, bool useLeftLaser) const {
  return useLeftLaser ? basePosition + _laserPositionOffset : basePosition - _laserPositionOffset;
}

// Also false without a car or with the car exactly in line, which makes Random use the right
// laser.
bool EnemyBoss::IsCarOnTheLeft() const {
  return _playerCarTransform && _playerCarTransform->GetTransform().Position().x < GetTransform().Position().x;
}

// The second phase overrides the targeting mode. For Random the side is read from the car's
// position at the time of the call. None is logged and still gives the right laser, as neither
// test for the left one holds.
EnemyBoss::LasersStateEnum EnemyBoss::SelectLaserState(bool preparation, BossTargetingModeEnum targetingMode) {
  if (targetingMode == BossTargetingModeEnum::None)
    platform::LogError("EnemyBoss::SelectLaserState : No targeting mode selected");
  if (_realtimeModelHandler->GetIsInBossSecondPhase())
    return preparation ? LasersStateEnum::PrepaBoth : LasersStateEnum::FireBoth;
  const bool left = targetingMode == BossTargetingModeEnum::AimWithLeft ||
                    (targetingMode == BossTargetingModeEnum::Random && IsCarOnTheLeft());
  if (preparation) return left ? LasersStateEnum::PrepaLeft : LasersStateEnum::PrepaRight;
  return left ? LasersStateEnum::FireLeft : LasersStateEnum::FireRight;
}

// The flag is set here and tested in RegisterHit, so the colour is swapped once and not at every
// later hit. The new colour is shown through the model's change event.
void EnemyBoss::TriggerBossSecondPhase() {
  _realtimeModelHandler->SetIsInBossSecondPhase(true);
  SetCurrentColor(PlayersManager::GetOppositeColor(CurrentHitColorFilter()));
  if (_bossHitVFX) _bossHitVFX->Play();
}

float EnemyBoss::Draw() {
  return randomValue ? randomValue() : platform::Device::Current().GetRandom().Value();
}

// Needs the car, which the Think phase tests before it calls this. The results go into the model
// because Aim and the laser choice read them in later frames.
void EnemyBoss::ChooseTarget() {
  const float carX = _playerCarTransform->GetTransform().Position().x;
  const float bossX = GetTransform().Position().x;
  const auto bound = static_cast<float>(_roadBoundsOnX);
  BossTargetingModeEnum mode = BossTargetingModeEnum::Random;
  float target = 0;
  // One draw decides the kind of attack, and only the random kind takes a second one, so a
  // replaced randomValue must supply them in that order. A chance of 0 never aims.
  if (Draw() < _aimedAttackChanceToHappen) {
    bool left = carX < bossX;
    target = GetTargetPosition(carX, left);
    // Off the road: the other laser, from the other side of the car, without a second test.
    if (std::abs(target) > bound) {
      // With a bound of 5, an offset of 2, the car at 4 and the boss at 4.5, the left laser would
      // need 6, so the right one is taken and the boss goes to 2.
      left = !left;
      target = GetTargetPosition(carX, left);
    }
    mode = left ? BossTargetingModeEnum::AimWithLeft : BossTargetingModeEnum::AimWithRight;
  } else {
    // Maps 0 to 1 onto the whole band: with a bound of 5, a draw of 0.75 gives 2.5.
    target = 2 * Draw() * bound - bound;
  }
  _realtimeModelHandler->SetTargetingMode(mode);
  _realtimeModelHandler->SetTargetPosition(target);
  // Aim interpolates from this fixed start; taking the moving position instead would bend the
  // motion.
  _realtimeModelHandler->SetAimStartPosition(bossX);
}

float EnemyBoss::UpdateCurrentPhaseTime(float deltaTime) {
  const float time = _realtimeModelHandler->GetCurrentPhaseTime() + deltaTime;
  _realtimeModelHandler->SetCurrentPhaseTime(time);
  return time;
}

// Each movement is computed from a stored start and the phase time, not added up frame by frame,
// so it can resume anywhere. Approach replaces only z and Aim only x.
bool EnemyBoss::ManageCurrentPhaseInternal(float currentPhaseTime, float) {
  auto& transform = GetTransform();
  const platform::Vector3 position = transform.Position();
  switch (_realtimeModelHandler->GetBehaviourPhase()) {
    // Over at once, so the first active frame leads straight to Approach.
    case BehaviourPhaseEnum::None: return true;
    case BehaviourPhaseEnum::Approach:
      transform.SetPosition({position.x, position.y,
                             Travel(_realtimeModelHandler->GetStartApproachOffset(), _targetApproachOffset,
                                    currentPhaseTime, _approachMovementDuration)});
      return currentPhaseTime >= _approachMovementDuration;
    case BehaviourPhaseEnum::Think:
      // The choice needs the car, which the controller hands over at the boss's first frame.
      if (currentPhaseTime < _thinkingPhaseDuration || !_playerCarTransform) return false;
      ChooseTarget();
      return true;
    case BehaviourPhaseEnum::Aim:
      transform.SetPosition({Travel(_realtimeModelHandler->GetAimStartPosition(),
                                    _realtimeModelHandler->GetTargetPosition(), currentPhaseTime, _aimPhaseDuration),
                             position.y, position.z});
      return currentPhaseTime >= _aimPhaseDuration;
    case BehaviourPhaseEnum::Prepare: return currentPhaseTime >= _showLaserPreparationPhaseDuration;
    case BehaviourPhaseEnum::Fire:
      if (currentPhaseTime < _showLaserPhaseDuration) return false;
      // Puts the lasers out as the firing ends; the Think and Aim phases that follow don't touch
      // them.
      _realtimeModelHandler->SetLasersState(LasersStateEnum::Stop);
      return true;
  }
  return false;
}

void EnemyBoss::GoNextPhase() {
  // Phases measure from 0, so time beyond the end of the last one is dropped, not carried over.
  _realtimeModelHandler->SetCurrentPhaseTime(0);
  switch (_realtimeModelHandler->GetBehaviourPhase()) {
    case BehaviourPhaseEnum::None:
      // Taken before Approach moves the boss, as the z it travels from.
      _realtimeModelHandler->SetStartApproachOffset(GetTransform().Position().z);
      _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Approach);
      break;
    case BehaviourPhaseEnum::Approach: _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Think); break;
    case BehaviourPhaseEnum::Think: _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Aim); break;
    case BehaviourPhaseEnum::Aim:
      _realtimeModelHandler->SetLasersState(SelectLaserState(true, _realtimeModelHandler->GetTargetingMode()));
      _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Prepare);
      break;
    case BehaviourPhaseEnum::Prepare:
      _realtimeModelHandler->SetLasersState(SelectLaserState(false, _realtimeModelHandler->GetTargetingMode()));
      _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Fire);
      break;
    // Back to Think, not Approach: the boss closes in once and then repeats the other four phases.
    case BehaviourPhaseEnum::Fire: _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Think); break;
  }
}

void EnemyBoss::RegisterHit() {
  const bool killed = LoseOneHealth();
  // Compared after the hit is taken: a starting health of 6 gives a threshold of 3, reached by the
  // third hit.
  if (!_realtimeModelHandler->GetIsInBossSecondPhase() && _healthValueForSecondPhase >= Model()->currentHealth.Get())
    TriggerBossSecondPhase();
  if (!killed) return;
  if (auto shakes = ScreenShakesManager::Instance()) {
    // Each plays only where that role's camera is live.
    shakes->ImpulseScreenShake(ScreenShakesManager::ScreenShakesTypesEnum::StrongShakeBossDeath, PlayerRole::Driving);
    shakes->ImpulseScreenShake(ScreenShakesManager::ScreenShakesTypesEnum::StrongShakeBossDeath, PlayerRole::Shooting);
  }
  // The object lasts until the end of the frame, so the listeners of the event below still receive
  // a live enemy.
  if (auto realtime = QyrRealtime::Instance()) realtime->Destroy(GetSceneObjectRef());
  OnEnemyKilledEvent().Invoke(platform::Ref<Enemy>::FromThis(this));
}
