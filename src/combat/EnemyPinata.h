#pragma once

#include "combat/Enemy.h"
#include "combat/EnemyPinataRealtimeModel.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/render/AnimationEventReceiver.h"

class EnemyPinataRealtimeModelHandler;

namespace platform::render {
class Animator;
class Material;
class SkinnedMeshRenderer;
}  // namespace platform::render

// The enemy of the pinata segments: it hangs behind the car and follows it sideways, pays coins for every
// accepted hit, turns into its bonus form after a number of hits, and never dies of damage: it leaves, sad
// before its bonus form, exploding with a last shower of coins after it. Its phases run on the shooter's
// device from its replicated model.
class EnemyPinata : public Enemy, public platform::render::AnimationEventReceiver {
 public:
  using BehaviourPhaseEnum = EnemyPinataBehaviourPhase;

  // Shader values.
  static constexpr const char* FLIPBOOK_INDEX = "_FlipbookIndex";
  static constexpr const char* TILING_MULT = "_TilingMult";
  static constexpr const char* BONUS_ACTIVATION = "_BonusActivation";
  static constexpr const char* EMISSIVE_EXPLODING_FACTOR = "_EmissiveExplodingFactor";
  static constexpr const char* SECOND_SS_THRESHOLD_PASSED = "_SecondSSThresholdPassed";
  static constexpr const char* FADE_OUT_FACTOR = "_FadeOutFactor";
  static constexpr const char* EMISSIVE_BLEND = "_EmissiveBlend";
  // Animator parameters.
  static constexpr const char* BONUS = "Bonus";
  static constexpr const char* EXPLODED = "Exploded";
  static constexpr const char* MOVE_RIGHT = "MoveRight";
  static constexpr const char* MOVE_LEFT = "MoveLeft";
  static constexpr const char* HIT = "Hit";
  static constexpr const char* AWAY = "Away";

  // Editor: following the car.
  float _distanceSmoothingX = 0;  // per second
  float _distanceFromGroundY = 0;
  float _distanceFromCarZ = 0;  // its world z is minus this
  float _strafingAnimationDistanceThreshold = 0;
  // Coins.
  int _softCurrencyPerHit = 0;
  int _softCurrencyEnragedPerHit = 0;
  int _softCurrencyOnExplosion = 0;  // paid one by one
  // Hits; together they are the face's frames.
  int _maxHitPointsAfterBonus = 0;
  int _hitPointsBeforeBonus = 0;
  // Face.
  platform::Ref<platform::SceneObject> _faceGo;
  platform::Ref<platform::render::Material> _pinataFace;
  int _secondSpriteSheetThreshold = 0;
  float _scrollAnimationTickOffset = 0;
  float _scrollAnimDurationUp = 0;  // real seconds
  float _scrollAnimDurationDown = 0;
  float _scrollSadAnimationTickOffset = 0;
  float _scrollAnimDurationSadUp = 0;
  float _scrollAnimDurationSadDown = 0;
  // Body.
  platform::Ref<platform::render::Material> _pinataMat;
  platform::Ref<platform::render::Material> _pinataDisappearingMat;
  platform::Ref<platform::render::SkinnedMeshRenderer> _pinataMr;
  float _bonusActivationAnimDuration = 0;  // real seconds
  float _emissiveInBonusModeBlendFactor = 0;
  float _explodingFactorEmissive = 0;
  float _emissionExplosionAnimDuration = 0;  // real seconds
  float _fadeOutExplosionAnimDuration = 0;   // real seconds
  float _explosionCoinGainDuration = 0;      // scaled seconds

  // Raised on the shooter's device: coins for the run.
  static platform::Event<int>& OnCoinAddEvent();
  // Raised on the shooter's device when a pinata explodes in its bonus form.
  static platform::Event<>& OnBonusExplodedEvent();
  // Raised on the shooter's device when a pinata starts leaving; true when it had reached its bonus form.
  static platform::Event<bool>& OnPinataLeavingEvent();

  bool CanBeHit() const;
  bool IsLeaving() const;
  // Leaves now, in any phase: sad before the bonus form, exploding from it on.
  void StartLeaving();

  // Called by the animator.
  void OnAppearingAnimationOver();
  void BonusAnimFinished() {}
  void PinataExplodingEmissionFadeOut();
  void PinataLeftEndAnimation();
  // At the end of the transformation.
  void OnBonusAnimationOver();

  void ResetAll();
  void ResetFaceScrollAnimPos(int index, bool reversed);
  void StopAndResetFaceRoll();

  void OnSwitch(const platform::Ref<platform::SceneObject>& playerCarTransform) override;
  bool ManageCurrentPhaseInternal(float currentPhaseTime, float deltaTime) override;
  void GoNextPhase() override;
  float UpdateCurrentPhaseTime(float deltaTime) override;
  void RegisterHit() override;

  void Awake() override;
  void Start() override;

 private:
  platform::Routine FaceScroll();
  platform::Routine BonusActivation();
  platform::Routine SadLeaving(int hits);
  platform::Routine BonusExplosion(int hits);
  platform::Routine CoinShower(int coins);
  platform::Routine ExplosionFade();
  void SetBonusLook(float activation);
  void SetFaceTiling(float value);

  platform::Ref<platform::render::Animator> _animator;
  bool _isStrafingRight = false;
  bool _isStrafingLeft = false;
  bool _faceScrollEngaged = false;
  platform::RoutineHandle _scrollCoroutineAnim;
  platform::Ref<EnemyPinataRealtimeModelHandler> _realtimeModelHandler;
  // This device started the exit and so ends it, whatever its player's role by then.
  bool _leavingStartedHere = false;
};
