/*
 * Holds the tunable combat numbers with their defaults, and declares the functions that turn them
 * into templates, a dressed gun and a spawn list. One loaded config is meant to go to all of them:
 * the templates and the spawn list both read the road bounds and spawn heights, and would disagree
 * if given different values. Templates have to be registered before anything is spawned by name.
 * Each number exists as a field and as an entry in the visitor, which ties it to its key.
 */
#pragma once

#include "combat/EnemiesController.h"

namespace platform {
// The declarations below use these types only by reference, so naming them is enough and includers
// are spared their headers.
class Engine;
class SceneObject;
}  // namespace platform

// The editor values of the rifle, its projectiles, the robots, the boss and the pinata (data/combat.json).
struct CombatConfig {
  // Must be above 0. At 10 a shot falls every 0.1 s, twice the length of the muzzle flash.
  float baseFireRate = 10;  // shots per second
  // May be 0 but not negative.
  int poolSize = 20;
  // A shot that keeps this speed for the default 2 s covers 120 units.
  float projectileSpeed = 60;           // units per second
  float projectileDeactivateAfter = 2;  // seconds
  float projectileSpeedAfterBouncing = 20;
  float projectileFadeOutTime = 0.3f;
  int robotStartingHealth = 3;
  // Shared by the robot itself and its entry in the spawn list, for all three looks. Zero is
  // allowed.
  int robotRoadBoundsOnX = 4;
  float robotYSpawnOffset = 0.5f;
  float robotBlinkingDuration = 2;  // seconds
  float robotStartBlinkInterval = 0.4f;
  float robotMinimumBlinkInterval = 0.1f;
  float robotCrashIntoPlayerDuration = 0.6f;
  float robotTargetApproachOffset = -8;  // world z
  float robotApproachMovementDuration = 3;
  float robotHitFeedBackSpeedRate = 0.2f;
  // Applied to all three axes alike.
  float robotScaleWhenHitFeedback = 1.2f;  // uniform scale at the feedback's peak
  float robotMaxHitFeedBackColorizedStrength = 1;
  // Used by the robot's explosion and both of the boss's, as burst length and as particle
  // lifetime. The pinata's explosion has its own durations below.
  float explosionDuration = 1;  // seconds
  int bossStartingHealth = 10;
  int bossRoadBoundsOnX = 8;
  // Also sets how far below the boss the laser ground markers lie, so that they stay on the road.
  // Above 2, the laser triggers no longer reach down to it.
  float bossYSpawnOffset = 1.5f;
  float bossTargetApproachOffset = -12;    // world z
  float bossApproachMovementDuration = 3;  // seconds
  float bossThinkingPhaseDuration = 1;
  float bossAimPhaseDuration = 1;
  float bossShowLaserPreparationPhaseDuration = 1.25f;
  float bossShowLaserPhaseDuration = 1;
  float bossAimedAttackChanceToHappen = 0.5f;  // 0 to 1
  // Must not be negative. The two lasers stand twice this far apart, 4 units by default.
  float bossLaserPositionOffset = 2;           // sideways, from the boss to each laser
  float pinataDistanceSmoothingX = 2;          // per second
  // Serves as the spawn height and as the height the pinata keeps.
  float pinataDistanceFromGroundY = 1.5f;
  float pinataDistanceFromCarZ = 12;
  float pinataStrafingAnimationDistanceThreshold = 0.5f;
  int pinataRoadBoundsOnX = 2;
  int pinataSoftCurrencyPerHit = 1;
  int pinataSoftCurrencyEnragedPerHit = 3;
  int pinataSoftCurrencyOnExplosion = 10;
  // At least 1, while the hit points after the bonus may be 0.
  int pinataHitPointsBeforeBonus = 10;
  int pinataMaxHitPointsAfterBonus = 5;
  int pinataSecondSpriteSheetThreshold = 8;
  float pinataScrollAnimationTickOffset = 0.7f;
  float pinataScrollAnimDurationUp = 0.05f;  // real seconds
  float pinataScrollAnimDurationDown = 0.1f;
  float pinataScrollSadAnimationTickOffset = 0.3f;
  float pinataScrollAnimDurationSadUp = 0.3f;
  float pinataScrollAnimDurationSadDown = 0.5f;
  // The Transformation clip in the pinata's animator has a fixed length of 1 s, so a new value
  // here does not change the clip.
  float pinataBonusActivationAnimDuration = 1;
  float pinataEmissiveInBonusModeBlendFactor = 0.6f;
  float pinataExplodingFactorEmissive = 3;
  // With the fade below this makes 0.4 + 0.6 = 1.0 s, which leaves 0.2 s to spare over the 0.8 s
  // of coin gain. Shortening either one means checking pinataExplosionCoinGainDuration again.
  float pinataEmissionExplosionAnimDuration = 0.4f;
  float pinataFadeOutExplosionAnimDuration = 0.6f;
  // Scaled seconds; shorter than the explosion's glow and fade, or the last coins are never paid.
  float pinataExplosionCoinGainDuration = 0.8f;

  // Calls v once for each field with its key and the field itself, so a visitor may read the value
  // or overwrite it; it must accept both int and float. A new field has to be added here too, or
  // visitors pass it by and it keeps its default. The keys match the field names, and renaming one
  // changes the name visitors see.
  template <class V>
  void Members(V& v) {
    v("baseFireRate", baseFireRate);
    v("poolSize", poolSize);
    v("projectileSpeed", projectileSpeed);
    v("projectileDeactivateAfter", projectileDeactivateAfter);
    v("projectileSpeedAfterBouncing", projectileSpeedAfterBouncing);
    v("projectileFadeOutTime", projectileFadeOutTime);
    v("robotStartingHealth", robotStartingHealth);
    v("robotRoadBoundsOnX", robotRoadBoundsOnX);
    v("robotYSpawnOffset", robotYSpawnOffset);
    v("robotBlinkingDuration", robotBlinkingDuration);
    v("robotStartBlinkInterval", robotStartBlinkInterval);
    v("robotMinimumBlinkInterval", robotMinimumBlinkInterval);
    v("robotCrashIntoPlayerDuration", robotCrashIntoPlayerDuration);
    v("robotTargetApproachOffset", robotTargetApproachOffset);
    v("robotApproachMovementDuration", robotApproachMovementDuration);
    v("robotHitFeedBackSpeedRate", robotHitFeedBackSpeedRate);
    v("robotScaleWhenHitFeedback", robotScaleWhenHitFeedback);
    v("robotMaxHitFeedBackColorizedStrength", robotMaxHitFeedBackColorizedStrength);
    v("explosionDuration", explosionDuration);
    v("bossStartingHealth", bossStartingHealth);
    v("bossRoadBoundsOnX", bossRoadBoundsOnX);
    v("bossYSpawnOffset", bossYSpawnOffset);
    v("bossTargetApproachOffset", bossTargetApproachOffset);
    v("bossApproachMovementDuration", bossApproachMovementDuration);
    v("bossThinkingPhaseDuration", bossThinkingPhaseDuration);
    v("bossAimPhaseDuration", bossAimPhaseDuration);
    v("bossShowLaserPreparationPhaseDuration", bossShowLaserPreparationPhaseDuration);
    v("bossShowLaserPhaseDuration", bossShowLaserPhaseDuration);
    v("bossAimedAttackChanceToHappen", bossAimedAttackChanceToHappen);
    v("bossLaserPositionOffset", bossLaserPositionOffset);
    v("pinataDistanceSmoothingX", pinataDistanceSmoothingX);
    v("pinataDistanceFromGroundY", pinataDistanceFromGroundY);
    v("pinataDistanceFromCarZ", pinataDistanceFromCarZ);
    v("pinataStrafingAnimationDistanceThreshold", pinataStrafingAnimationDistanceThreshold);
    v("pinataRoadBoundsOnX", pinataRoadBoundsOnX);
    v("pinataSoftCurrencyPerHit", pinataSoftCurrencyPerHit);
    v("pinataSoftCurrencyEnragedPerHit", pinataSoftCurrencyEnragedPerHit);
    v("pinataSoftCurrencyOnExplosion", pinataSoftCurrencyOnExplosion);
    v("pinataHitPointsBeforeBonus", pinataHitPointsBeforeBonus);
    v("pinataMaxHitPointsAfterBonus", pinataMaxHitPointsAfterBonus);
    v("pinataSecondSpriteSheetThreshold", pinataSecondSpriteSheetThreshold);
    v("pinataScrollAnimationTickOffset", pinataScrollAnimationTickOffset);
    v("pinataScrollAnimDurationUp", pinataScrollAnimDurationUp);
    v("pinataScrollAnimDurationDown", pinataScrollAnimDurationDown);
    v("pinataScrollSadAnimationTickOffset", pinataScrollSadAnimationTickOffset);
    v("pinataScrollAnimDurationSadUp", pinataScrollAnimDurationSadUp);
    v("pinataScrollAnimDurationSadDown", pinataScrollAnimDurationSadDown);
    v("pinataBonusActivationAnimDuration", pinataBonusActivationAnimDuration);
    v("pinataEmissiveInBonusModeBlendFactor", pinataEmissiveInBonusModeBlendFactor);
    v("pinataExplodingFactorEmissive", pinataExplodingFactorEmissive);
    v("pinataEmissionExplosionAnimDuration", pinataEmissionExplosionAnimDuration);
    v("pinataFadeOutExplosionAnimDuration", pinataFadeOutExplosionAnimDuration);
    v("pinataExplosionCoinGainDuration", pinataExplosionCoinGainDuration);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};

// Loads combat.json from the data folder anew on each call, so keep the result and pass it on
// rather than loading it again for each function below.
CombatConfig LoadCombatConfig();
// The turret's projectiles and their effects, the robot "R" and its colour variants, the boss "Boss", the
// pinata "Pinata", and their explosions.
void RegisterCombatTemplates(platform::Engine& engine, const CombatConfig& config);
// Gives the car's gun object its rifle's editor data: templates, muzzle flashes, animator and recoil.
void DressRifle(platform::SceneObject& gun, const CombatConfig& config);
// The enemy templates a spawn order may name, with their spawn bands.
std::vector<EnemiesController::AvailableEnemy> AvailableEnemies(const CombatConfig& config);
