/*
 * Runs an enemy that pays coins for hits: it follows the car sideways, turns into a bonus form
 * after enough hits and finally leaves, with an explosion or without. Its phases aren't timed:
 * ManageCurrentPhaseInternal always reports "not over", and animation events, hits and the end of
 * BonusActivation call GoNextPhase instead. Phase and hit count live in the replicated model,
 * while the look is made of material values written by local routines. A device that takes over
 * therefore has to rebuild the look from the hit count.
 */
#include "combat/EnemyPinata.h"

#include <algorithm>
#include <cmath>

#include "combat/EnemyPinataRealtimeModelHandler.h"
#include "combat/InGameSounds.h"
#include "online/PlayersManager.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

struct PinataEvents {
  platform::Event<int> coinAdd;
  platform::Event<> bonusExploded;
  platform::Event<bool> leaving;
};
platform::DeviceLocal<PinataEvents> events;

// One part of a look routine on real time: 0 at its start, 1 in the frame in which its duration is reached.
struct RealtimeProgress {
  float duration;
  float elapsed = 0;

  // A duration of 0 or less counts as complete at once, without a division. For 0.5 seconds, 0.25
  // elapsed gives 0.5 and 0.6 gives 1. The loops below apply the value before they test Done, so
  // the final 1 is always written.
  float Value() const { return duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f; }
  bool Done() const { return Value() >= 1; }
  // Unscaled time keeps these routines at their speed when the game's time scale changes.
  void Advance() { elapsed += platform::Device::Current().GetTime().UnscaledDeltaTime(); }
};

void SetFloat(const platform::Ref<platform::render::Material>& material, const char* property, float value) {
  if (material) material->SetFloat(property, value);
}

bool IsLocalPlayerShooter() {
  return PlayersManager::Instance().IsLocalPlayerShooter();
}

}  // namespace

platform::Event<int>& EnemyPinata::OnCoinAddEvent() {
  return events.Get().coinAdd;
}

platform::Event<>& EnemyPinata::OnBonusExplodedEvent() {
  return events.Get().bonusExploded;
}

platform::Event<bool>& EnemyPinata::OnPinataLeavingEvent() {
  return events.Get().leaving;
}

void EnemyPinata::Awake() {
  _realtimeModelHandler = GetComponent<EnemyPinataRealtimeModelHandler>();
  _animator = GetComponent<platform::render::Animator>();
  // The names must match the events in the animations. Without this first one the pinata would
  // stay in Appearing, where CanBeHit refuses every hit.
  AddAnimationEvent("OnAppearingAnimationOver", [this] { OnAppearingAnimationOver(); });
  AddAnimationEvent("BonusAnimFinished", [this] { BonusAnimFinished(); });
  AddAnimationEvent("PinataExplodingEmissionFadeOut", [this] { PinataExplodingEmissionFadeOut(); });
  AddAnimationEvent("PinataLeftEndAnimation", [this] { PinataLeftEndAnimation(); });
}

void EnemyPinata::Start() {
  // Before the base's Start, which announces the enemy: listeners then find it with its plain
  // look.
  ResetAll();
  Enemy::Start();
}

// The count runs over both forms. With 10 hits before the bonus and 5 after it, the 15th is the
// last one accepted. During the transformation no hit counts, so the total stands still until
// Bonus begins.
bool EnemyPinata::CanBeHit() const {
  const BehaviourPhaseEnum phase = _realtimeModelHandler->GetBehaviourPhase();
  return _realtimeModelHandler->GetHitsAmount() < _hitPointsBeforeBonus + _maxHitPointsAfterBonus &&
         (phase == BehaviourPhaseEnum::Normal || phase == BehaviourPhaseEnum::Bonus);
}

bool EnemyPinata::IsLeaving() const {
  return _realtimeModelHandler->GetBehaviourPhase() == BehaviourPhaseEnum::Leaving;
}

void EnemyPinata::ResetAll() {
  // First, since a routine still running would write over the values set below.
  StopAllRoutines();
  ResetFaceScrollAnimPos(0, false);
  SetBonusLook(0);
  // The disappearing material starts at full emission and the normal one at 0: ExplosionFade
  // raises the normal one to the same level before it swaps them, so the brightness doesn't jump.
  SetFloat(_pinataDisappearingMat, EMISSIVE_EXPLODING_FACTOR, _explodingFactorEmissive);
  SetFloat(_pinataMat, EMISSIVE_EXPLODING_FACTOR, 0);
  SetFloat(_pinataFace, EMISSIVE_EXPLODING_FACTOR, 0);
  SetFloat(_pinataFace, SECOND_SS_THRESHOLD_PASSED, 0);
}

// Activation runs from 0, plain, to 1, bonus. The emission follows it in proportion: a blend
// factor of 0.8 at half activation gives 0.4.
void EnemyPinata::SetBonusLook(float activation) {
  SetFloat(_pinataFace, BONUS_ACTIVATION, activation);
  SetFloat(_pinataMat, BONUS_ACTIVATION, activation);
  SetFloat(_pinataMat, EMISSIVE_BLEND, _emissiveInBonusModeBlendFactor * activation);
}

void EnemyPinata::SetFaceTiling(float value) {
  SetFloat(_pinataFace, TILING_MULT, value);
}

// Sets the face at rest on a frame. Tiling 1 means scrolled on by one whole frame, so index 3 with
// tiling 1 is the reversed way to rest on frame 4, ready for a scroll that goes on from 1. At
// exactly the threshold count the second sheet is switched on and the index is used as it is,
// reversed or not.
void EnemyPinata::ResetFaceScrollAnimPos(int index, bool reversed) {
  if (_realtimeModelHandler->GetHitsAmount() == _secondSpriteSheetThreshold) {
    SetFloat(_pinataFace, SECOND_SS_THRESHOLD_PASSED, 1);
    SetFloat(_pinataFace, FLIPBOOK_INDEX, static_cast<float>(index));
    SetFaceTiling(0);
    return;
  }
  SetFloat(_pinataFace, FLIPBOOK_INDEX, static_cast<float>(reversed ? index - 1 : index));
  SetFaceTiling(reversed ? 1 : 0);
}

void EnemyPinata::StopAndResetFaceRoll() {
  if (!_faceScrollEngaged) return;
  StopRoutine(_scrollCoroutineAnim);
  ResetFaceScrollAnimPos(_realtimeModelHandler->GetHitsAmount(), false);
  _faceScrollEngaged = false;
}

// Scrolls by one frame in two parts, each with its own duration: with a tick offset of 0.2, from 0
// to 0.2 and then from 0.2 to 1. The index set at the end is the new hit count, because
// RegisterHit counts the hit before it starts this.
platform::Routine EnemyPinata::FaceScroll() {
  _faceScrollEngaged = true;
  for (RealtimeProgress part{_scrollAnimDurationUp};; part.Advance()) {
    SetFaceTiling(_scrollAnimationTickOffset * part.Value());
    if (part.Done()) break;
    co_await platform::NextFrame{};
  }
  for (RealtimeProgress part{_scrollAnimDurationDown};; part.Advance()) {
    SetFaceTiling(_scrollAnimationTickOffset + (1 - _scrollAnimationTickOffset) * part.Value());
    if (part.Done()) break;
    co_await platform::NextFrame{};
  }
  SetFaceTiling(1);
  ResetFaceScrollAnimPos(_realtimeModelHandler->GetHitsAmount(), false);
  _faceScrollEngaged = false;
}

// Its end is what leads out of BonusActivating. If it is cut short, the phase stays there and hits
// stay refused.
platform::Routine EnemyPinata::BonusActivation() {
  for (RealtimeProgress part{_bonusActivationAnimDuration};; part.Advance()) {
    SetBonusLook(part.Value());
    if (part.Done()) break;
    co_await platform::NextFrame{};
  }
  SetBonusLook(1);
  OnBonusAnimationOver();
}

float EnemyPinata::UpdateCurrentPhaseTime(float deltaTime) {
  const float time = _realtimeModelHandler->GetCurrentPhaseTime() + deltaTime;
  _realtimeModelHandler->SetCurrentPhaseTime(time);
  return time;
}

bool EnemyPinata::ManageCurrentPhaseInternal(float, float deltaTime) {
  if (!_playerCarTransform) return false;
  auto& transform = GetTransform();
  const float carX = _playerCarTransform->GetTransform().Position().x;
  const float x = transform.Position().x;
  // Strafing is shown only beyond the threshold. A car at a lower x than the pinata selects the
  // right-hand animation, so a pinata at 3 and a car at 1 set MOVE_RIGHT.
  if (std::abs(carX - x) > _strafingAnimationDistanceThreshold) {
    _isStrafingRight = x >= carX;
    _isStrafingLeft = x < carX;
    if (_animator) {
      _animator->SetBool(MOVE_RIGHT, _isStrafingRight);
      _animator->SetBool(MOVE_LEFT, _isStrafingLeft);
    }
  } else if (_isStrafingRight || _isStrafingLeft) {
    // The flags make this run once on coming back within the threshold, not in every frame spent
    // there.
    _isStrafingRight = _isStrafingLeft = false;
    if (_animator) {
      _animator->SetBool(MOVE_RIGHT, false);
      _animator->SetBool(MOVE_LEFT, false);
    }
  }
  // Covers a share of the remaining gap. Smoothing 5 over 0.1 seconds closes half of it; over 0.3
  // seconds the 1.5 is cut to 1, so a long frame lands on the car's x instead of passing it.
  const float step = std::clamp(_distanceSmoothingX * deltaTime, 0.0f, 1.0f);
  transform.SetPosition({x + (carX - x) * step, _distanceFromGroundY, -_distanceFromCarZ});
  return false;
}

void EnemyPinata::GoNextPhase() {
  _realtimeModelHandler->SetCurrentPhaseTime(0);
  switch (_realtimeModelHandler->GetBehaviourPhase()) {
    case BehaviourPhaseEnum::Appearing: _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Normal); break;
    case BehaviourPhaseEnum::Normal:
      // Written before the routine starts, since the routine's end moves on only from this phase.
      _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::BonusActivating);
      if (_animator) _animator->SetTrigger(BONUS);
      StartRoutine(BonusActivation());
      PlayInGameSound(&SFXInGameEvents::pinataTransformation, GetTransform().Position());
      break;
    case BehaviourPhaseEnum::BonusActivating:
      _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Bonus);
      break;
    case BehaviourPhaseEnum::Bonus: StartLeaving(); break;
    // The last phase; the pinata stays in it until PinataLeftEndAnimation destroys it.
    case BehaviourPhaseEnum::Leaving: break;
  }
}

void EnemyPinata::RegisterHit() {
  if (!CanBeHit()) return;
  // Must come before AddHit: an unfinished scroll is snapped to the frame of the hits so far, from
  // which the new scroll starts.
  StopAndResetFaceRoll();
  _realtimeModelHandler->AddHit();
  _scrollCoroutineAnim = StartRoutine(FaceScroll());
  const int hits = _realtimeModelHandler->GetHitsAmount();
  if (_realtimeModelHandler->GetBehaviourPhase() == BehaviourPhaseEnum::Bonus) {
    PlayInGameSound(&SFXInGameEvents::shinyPinataHit, GetTransform().Position());
    OnCoinAddEvent().Invoke(_softCurrencyEnragedPerHit);
    if (hits >= _hitPointsBeforeBonus + _maxHitPointsAfterBonus) GoNextPhase();
  } else {
    PlayInGameSound(&SFXInGameEvents::pinataHit, GetTransform().Position());
    OnCoinAddEvent().Invoke(_softCurrencyPerHit);
    // The hit that completes the plain form pays the plain amount, then starts the transformation.
    if (hits >= _hitPointsBeforeBonus) GoNextPhase();
  }
  if (_animator) _animator->SetTrigger(HIT);
}

void EnemyPinata::StartLeaving() {
  _realtimeModelHandler->SetBehaviourPhase(BehaviourPhaseEnum::Leaving);
  // A local field, not replicated: it marks the device that has to destroy the object at the end.
  _leavingStartedHere = true;
  const int hits = _realtimeModelHandler->GetHitsAmount();
  if (_scrollCoroutineAnim) {
    StopRoutine(_scrollCoroutineAnim);
    // Reversed, so the tiling rests at 1, the value from which both exits scroll on. Without hits
    // it stays at 0, where SadLeaving starts in that case.
    if (hits > 0) ResetFaceScrollAnimPos(hits, true);
  }
  // Reaching the bonus is enough: an exit without one hit on the bonus form still explodes.
  const bool withBonus = hits >= _hitPointsBeforeBonus;
  if (!withBonus) {
    StartRoutine(SadLeaving(hits));
  } else {
    StartRoutine(BonusExplosion(hits));
    PlayInGameSound(&SFXInGameEvents::pinataExplosion, GetTransform().Position());
    OnBonusExplodedEvent().Invoke();
  }
  OnPinataLeavingEvent().Invoke(withBonus);
}

// With an offset of 0.2 the tiling goes 1, 1.2, 2 after hits, and 0, -0.2, -1 without any, which
// scrolls the other way. The object then waits for the PinataLeftEndAnimation event to be removed.
platform::Routine EnemyPinata::SadLeaving(int hits) {
  const float start = hits == 0 ? 0 : 1;
  const float middle = hits == 0 ? -_scrollSadAnimationTickOffset : _scrollSadAnimationTickOffset + 1;
  const float end = hits == 0 ? -1 : 2;
  for (RealtimeProgress part{_scrollAnimDurationSadUp};; part.Advance()) {
    SetFaceTiling(start + (middle - start) * part.Value());
    if (part.Done()) break;
    co_await platform::NextFrame{};
  }
  for (RealtimeProgress part{_scrollAnimDurationSadDown};; part.Advance()) {
    SetFaceTiling(middle + (end - middle) * part.Value());
    if (part.Done()) break;
    co_await platform::NextFrame{};
  }
  if (_animator) _animator->SetTrigger(AWAY);
}

platform::Routine EnemyPinata::BonusExplosion(int hits) {
  // Without a hit of the bonus form there is no frame to scroll to.
  if (hits != _hitPointsBeforeBonus) {
    for (RealtimeProgress part{_scrollAnimDurationSadUp};; part.Advance()) {
      SetFaceTiling(1 + _scrollAnimationTickOffset * part.Value());
      if (part.Done()) break;
      co_await platform::NextFrame{};
    }
    for (RealtimeProgress part{_scrollAnimDurationSadDown};; part.Advance()) {
      SetFaceTiling(1 + _scrollAnimationTickOffset + (1 - _scrollAnimationTickOffset) * part.Value());
      if (part.Done()) break;
      co_await platform::NextFrame{};
    }
  }
  if (_animator) _animator->SetTrigger(EXPLODED);
  // A routine of its own, so the coins come while the explosion animation plays.
  StartRoutine(CoinShower(_softCurrencyOnExplosion));
}

platform::Routine EnemyPinata::CoinShower(int coins) {
  // Also keeps the division below from a count of 0.
  if (coins <= 0) co_return;
  // 20 coins over 2 seconds come 0.1 seconds apart, the first one at once.
  const double wait = static_cast<double>(_explosionCoinGainDuration) / coins;
  for (int coin = 0; coin < coins; ++coin) {
    OnCoinAddEvent().Invoke(1);
    co_await platform::WaitForSeconds{wait};
  }
}

void EnemyPinata::PinataExplodingEmissionFadeOut() {
  StartRoutine(ExplosionFade());
}

// Raises the emission, hides the face and swaps the material, then fades the body from 1 to 0. The
// removal comes last, or the fade would be cut off.
platform::Routine EnemyPinata::ExplosionFade() {
  for (RealtimeProgress part{_emissionExplosionAnimDuration};; part.Advance()) {
    SetFloat(_pinataMat, EMISSIVE_EXPLODING_FACTOR, _explodingFactorEmissive * part.Value());
    if (part.Done()) break;
    co_await platform::NextFrame{};
  }
  SetFloat(_pinataMat, EMISSIVE_EXPLODING_FACTOR, _explodingFactorEmissive);
  if (_faceGo) _faceGo->SetActive(false);
  if (_pinataMr) _pinataMr->SetSharedMaterial(_pinataDisappearingMat);
  for (RealtimeProgress part{_fadeOutExplosionAnimDuration};; part.Advance()) {
    SetFloat(_pinataDisappearingMat, FADE_OUT_FACTOR, 1 - part.Value());
    if (part.Done()) break;
    co_await platform::NextFrame{};
  }
  SetFloat(_pinataDisappearingMat, FADE_OUT_FACTOR, 0);
  PinataLeftEndAnimation();
}

// The phase test makes a late or repeated event harmless: GoNextPhase would otherwise skip a
// phase.
void EnemyPinata::OnAppearingAnimationOver() {
  if (IsLocalPlayerShooter() && _realtimeModelHandler->GetBehaviourPhase() == BehaviourPhaseEnum::Appearing)
    GoNextPhase();
}

void EnemyPinata::OnBonusAnimationOver() {
  // A switch back and forth can leave two transformations running; only the first may end it.
  if (IsLocalPlayerShooter() && _realtimeModelHandler->GetBehaviourPhase() == BehaviourPhaseEnum::BonusActivating)
    GoNextPhase();
}

void EnemyPinata::PinataLeftEndAnimation() {
  // The exit's own device ends it: a switch during the exit must not leave the pinata behind.
  if (!_leavingStartedHere) return;
  if (auto realtime = QyrRealtime::Instance()) realtime->Destroy(GetSceneObjectRef());
}

void EnemyPinata::OnSwitch(const platform::Ref<platform::SceneObject>& playerCarTransform) {
  // The base makes the same test but returns only from itself, so it's needed here for the steps
  // below.
  if (!IsLocalPlayerShooter()) return;
  Enemy::OnSwitch(playerCarTransform);
  const int hits = _realtimeModelHandler->GetHitsAmount();
  ResetFaceScrollAnimPos(hits, false);
  // This also holds during the transformation, where the routine started below takes the look back
  // to 0 and up again.
  if (hits >= _hitPointsBeforeBonus) SetBonusLook(1);
  // The transformation ran on the former shooter, whose end of it the room refuses: it runs again here, or
  // the pinata would stay out of reach of every hit.
  if (_realtimeModelHandler->GetBehaviourPhase() == BehaviourPhaseEnum::BonusActivating)
    StartRoutine(BonusActivation());
}
