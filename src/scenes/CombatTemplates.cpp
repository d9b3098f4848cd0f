/*
 * Turns the combat numbers into spawnable objects: each template name is registered with the
 * engine together with a builder that puts components, child objects, materials and animator
 * controllers on the root it is handed. The builders work on their own copies of the config, so a
 * later change to the caller's config does not reach them. Objects refer to one another's
 * templates by name, and the constants below serve both the registration and those references. The
 * spawn list is made from the same names and numbers, while the rifle is no template at all: its
 * data is written onto a gun object that already exists.
 */
#include "scenes/CombatTemplates.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "combat/AutomaticRifle.h"
#include "combat/BossColorSwapper.h"
#include "combat/BossLaserPreparation.h"
#include "combat/BossLaserRenderer.h"
#include "combat/BossMaterialHolder.h"
#include "combat/EnemyBoss.h"
#include "combat/EnemyBossRealtimeModelHandler.h"
#include "combat/EnemyPinata.h"
#include "combat/EnemyPinataRealtimeModelHandler.h"
#include "combat/EnemyRobot.h"
#include "combat/EnemyRobotRealtimeModelHandler.h"
#include "combat/EnemyShield.h"
#include "combat/ParticleSystemDestroyer.h"
#include "combat/Projectile2.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/room/ReplicatedTransform.h"
#include "scenes/CarConfig.h"
#include "scenes/SceneConfig.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::render::ParticleSystem;
using platform::render::ParticleSystemConfig;

// These names are used twice, once to register a template and once in the field or list that asks
// for it. Changing a constant keeps both in step; writing the text out at either place would not.
constexpr const char* BLUE_PROJECTILE = "BlueProjectile";
constexpr const char* PINK_PROJECTILE = "PinkProjectile";
constexpr const char* HIT_CORRECT = "HitCorrect";
constexpr const char* HIT_WRONG = "HitWrong";
constexpr const char* HIT_DECOR = "HitDecor";
// Put in front of each look below, so the registered names are "R", "RBlue" and "RPink".
constexpr const char* ROBOT = "R";
// The robot's template names: "R" and its colour variants.
constexpr const char* ROBOT_LOOKS[] = {"", "Blue", "Pink"};
constexpr const char* ROBOT_EXPLOSION = "RobotExplosion";
constexpr const char* BOSS = "Boss";
constexpr const char* PINATA = "Pinata";
constexpr const char* BOSS_BLUE_EXPLOSION = "BossBlueExplosion";
constexpr const char* BOSS_PINK_EXPLOSION = "BossPinkExplosion";
// Half of the 0.1 s between shots at the default baseFireRate of 10. From 20 shots per second on,
// a flash would fill the whole gap.
constexpr float MUZZLE_FLASH_SECONDS = 0.05f;
constexpr float HIT_EFFECT_SECONDS = 0.3f;
constexpr platform::Vector3 ROBOT_SIZE{1.2f, 1.6f, 1.2f};
constexpr platform::Vector3 BOSS_SIZE{3, 3, 3};
constexpr platform::Vector3 PINATA_SIZE{2, 2, 2};
// The beams run forward from the boss, past the car; their trigger reaches down to the road.
constexpr float BOSS_LASER_LENGTH = 40;
// The box is centred on the beam's height, so a height of 4 reaches 2 units below the boss's
// origin. With the default bossYSpawnOffset of 1.5 that ends 0.5 below the road; an offset above 2
// would lift the box clear of it.
constexpr platform::Vector3 BOSS_LASER_TRIGGER{1, 4, BOSS_LASER_LENGTH};

// Settings for an effect that goes off once: one burst of exactly 8 particles. The same time
// serves as the system's duration and as the particles' lifetime.
ParticleSystemConfig Burst(const std::string& name, float seconds) {
  ParticleSystemConfig config;
  config.name = name;
  config.main.duration = seconds;
  config.main.loop = false;
  config.main.startLifetime = seconds;
  // Whoever holds the effect has to start it. The explosion templates turn this back on for
  // themselves.
  config.main.playOnAwake = false;
  // With no steady emission, the burst is the only source of particles.
  config.emission.rateOverTime = 0;
  config.emission.bursts = {platform::render::ParticleBurst{.minCount = 8, .maxCount = 8}};
  return config;
}

// Blue and pink projectiles are built exactly alike. The builder is not told the colour, so the
// two differ only in the template name they were registered under.
void BuildProjectile(SceneObject& root, const CombatConfig& config) {
  root.AddComponent<platform::physics::Rigidbody>();
  root.AddComponent<platform::physics::SphereCollider>()->radius = 0.15f;
  // Unlike the bursts, the trail emits steadily: 30 particles per second that live 0.2 s leave
  // about 6 alive at a time.
  ParticleSystemConfig trail;
  trail.name = "Trail";
  trail.main.startLifetime = 0.2f;
  trail.emission.rateOverTime = 30;
  root.AddComponent<ParticleSystem>()->Configure(trail);
  auto projectile = root.AddComponent<Projectile2>();
  projectile->_speed = config.projectileSpeed;
  projectile->_deactivateAfter = config.projectileDeactivateAfter;
  projectile->_speedAfterBouncing = config.projectileSpeedAfterBouncing;
  projectile->_projectileFadeOutTime = config.projectileFadeOutTime;
  // The effects are given as template names, not objects, so all three must be registered in
  // RegisterCombatTemplates under these same constants.
  projectile->_hitCorrectPrefab = HIT_CORRECT;
  projectile->_hitWrongPrefab = HIT_WRONG;
  projectile->_hitDecorPrefab = HIT_DECOR;
  // A straight line from 0 to 1 over a time of 0 to 1. The real length of the fade is given
  // separately, in _projectileFadeOutTime.
  projectile->_projectileFadeOutCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
}

// Hangs the flash on a child object of the gun, so that it moves with the barrel, and returns the
// particle system for the rifle to play.
Ref<ParticleSystem> MuzzleFlash(const std::string& name, SceneObject& gun) {
  auto flash = SceneObject::Create(name, Ref<SceneObject>::FromThis(&gun))->AddComponent<ParticleSystem>();
  // Over before the next shot, so that every shot flashes anew.
  flash->Configure(Burst(name, MUZZLE_FLASH_SECONDS));
  return flash;
}

// The property names come from EnemyRobot's own constants, so the shader declares the very names
// that class uses. Each call makes a new shader, hence each robot built has its own.
std::shared_ptr<const platform::render::Shader> RobotShader() {
  return std::make_shared<platform::render::Shader>(platform::render::Shader{
      "Qyr/Robot", {{EnemyRobot::OFF_OR_ON}, {EnemyRobot::COLORIZE_STRENGTH}, {EnemyRobot::HIT}}});
}

std::shared_ptr<const platform::render::AnimatorController> RobotAnimator() {
  auto controller = std::make_shared<platform::render::AnimatorController>();
  controller->name = "Robot";
  using platform::render::AnimatorParameterType;
  controller->parameters = {{.name = EnemyRobot::RESET_TRIGGER, .type = AnimatorParameterType::Trigger},
                            {.name = EnemyRobot::START_CLOSING, .type = AnimatorParameterType::Trigger}};
  platform::render::AnimatorLayer layer;
  layer.name = "Base";
  layer.states = {
      {.name = "Open", .loop = true}, {.name = "Closing", .length = 0.5f}, {.name = "Closed", .loop = true}};
  // The reset transition names no source state. Closed depends on it, since no transition here
  // starts from Closed.
  layer.transitions = {{.to = "Open", .conditions = {{.parameter = EnemyRobot::RESET_TRIGGER}}},
                       {.from = "Open", .to = "Closing", .conditions = {{.parameter = EnemyRobot::START_CLOSING}}},
                       {.from = "Closing", .to = "Closed", .hasExitTime = true}};
  controller->layers = {layer};
  return controller;
}

// The robot; its look (the body's material) is its colour variant's, not its hit colour.
void BuildRobot(SceneObject& root, const CombatConfig& config, const std::string& look) {
  // Children take their parent as a Ref, while the builder is handed a plain reference.
  const auto self = Ref<SceneObject>::FromThis(&root);
  root.AddComponent<platform::room::ReplicatedTransform>();
  root.AddComponent<platform::physics::BoxCollider>()->size = ROBOT_SIZE;
  root.AddComponent<platform::render::Animator>()->SetController(RobotAnimator());
  root.AddComponent<EnemyRobotRealtimeModelHandler>();

  auto body = SceneObject::Create("Body", self)->AddComponent<platform::render::SkinnedMeshRenderer>();
  // An empty look gives the material "Robot", and "Blue" gives "RobotBlue". Only this name depends
  // on the look; shader, size and all the numbers are the same for the three variants.
  body->SetSharedMaterial(platform::render::Material::Create("Robot" + look, RobotShader()));

  // The shield's script, mesh and ripple share one child object, so they can be moved or switched
  // off together without touching the body.
  auto shieldObject = SceneObject::Create("Shield", self);
  auto shield = shieldObject->AddComponent<EnemyShield>();
  shield->shield = shieldObject->AddComponent<platform::render::MeshRenderer>();
  shield->shield->SetSharedMaterial(platform::render::Material::Create(
      "RobotShield", std::make_shared<platform::render::Shader>(platform::render::Shader{
                         "Qyr/Shield", {{EnemyShield::ROTATION_X}, {EnemyShield::GAME_TIME}}})));
  shield->ps = shieldObject->AddComponent<ParticleSystem>();
  // Built by Burst, so the ripple stays silent until it is played.
  shield->ps->Configure(Burst("ShieldRipple", HIT_EFFECT_SECONDS));

  // Set up last because it is wired to the shield and the body made above.
  auto robot = root.AddComponent<EnemyRobot>();
  robot->_startingHealth = config.robotStartingHealth;
  robot->_shield = shield;
  robot->_roadBoundsOnX = config.robotRoadBoundsOnX;
  robot->_YSpawnOffset = config.robotYSpawnOffset;
  robot->_blinkingDuration = config.robotBlinkingDuration;
  robot->_startBlinkInterval = config.robotStartBlinkInterval;
  robot->_minimumBlinkInterval = config.robotMinimumBlinkInterval;
  robot->_crashIntoPlayerDuration = config.robotCrashIntoPlayerDuration;
  robot->_targetApproachOffset = config.robotTargetApproachOffset;
  robot->_approachMovementDuration = config.robotApproachMovementDuration;
  // A template name again; RegisterCombatTemplates registers the explosion under the same
  // constant.
  robot->_explosionPrefab = ROBOT_EXPLOSION;
  // Only the body is listed. The shield's renderer is held by EnemyShield instead.
  robot->_meshRenderers = {body};
  robot->_hitFeedBackSpeedRate = config.robotHitFeedBackSpeedRate;
  // Both curves rise from 0 to 1, the scale-down one included, so they give progress and not the
  // scale itself. The scale at the peak is set separately below.
  robot->_scaleUpWhenHitFeedbackCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  robot->_scaleDownWhenHitFeedbackCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // One number serves all three axes, so the robot swells evenly: 1.2 becomes {1.2, 1.2, 1.2}.
  const float peak = config.robotScaleWhenHitFeedback;
  robot->_scaleWhenHitFeedback = {peak, peak, peak};
  robot->_maxHitFeedBackColorizedStrength = config.robotMaxHitFeedBackColorizedStrength;
}

// Declares the properties under the names held by BossColorSwapper, which BuildBoss puts on the
// same object as the renderer using this shader.
std::shared_ptr<const platform::render::Shader> BossShader() {
  return std::make_shared<platform::render::Shader>(platform::render::Shader{"Qyr/HalftoneBoss",
                                                                             {{BossColorSwapper::Transition},
                                                                              {BossColorSwapper::ColorSwap},
                                                                              {BossColorSwapper::BorderColorSwap},
                                                                              {BossColorSwapper::GradientStartPosition},
                                                                              {BossColorSwapper::CleanOrDamaged},
                                                                              {BossColorSwapper::HasEmissive}}});
}

// A part with a mesh renderer of its own material.
Ref<platform::render::MeshRenderer> BossPart(const std::string& name, const Ref<SceneObject>& parent,
                                             const std::shared_ptr<const platform::render::Shader>& shader) {
  auto renderer = SceneObject::Create(name, parent)->AddComponent<platform::render::MeshRenderer>();
  // Each part gets a new material named after it, even where several parts are given the same
  // shader, so a property set on one part's material leaves the others alone.
  renderer->SetSharedMaterial(platform::render::Material::Create(name, shader));
  return renderer;
}

// One laser, side -1 on the left and +1 on the right: its beam, whose trigger hurts the car, and its ground
// marker; both start off.
std::pair<Ref<SceneObject>, Ref<SceneObject>> BuildBossLaser(const Ref<SceneObject>& boss, const std::string& side,
                                                             float x, float groundY, const std::string& laserTag) {
  // One shader serves the line and both meshes of this laser; each of them still has its own
  // material.
  const auto laserShader = std::make_shared<platform::render::Shader>(
      platform::render::Shader{"Qyr/BossLaser", {{BossLaserRenderer::Transparency}}});
  auto beam = SceneObject::Create(side + "Laser", boss);
  // Line, trigger and both meshes all sit on this object or under it, so one switch covers the
  // whole beam.
  beam->SetActive(false);
  // The tag goes on the object that carries the trigger. The inner and outer meshes and the ground
  // marker are not tagged here.
  beam->SetTag(laserTag);
  beam->GetTransform().SetLocalPosition({x, 0, 0});
  auto trigger = beam->AddComponent<platform::physics::BoxCollider>();
  trigger->isTrigger = true;
  // A box extends both ways from its centre, so it is moved forward by half its length: 20 plus or
  // minus 20 covers z from 0 to 40, and nothing behind the boss.
  trigger->center = {0, 0, BOSS_LASER_LENGTH / 2};
  trigger->size = BOSS_LASER_TRIGGER;
  auto line = beam->AddComponent<platform::render::LineRenderer>();
  // Two points make one straight segment. Their positions are not set here; the far end is handed
  // to the renderer as _laserEnd.
  line->SetPositionCount(2);
  line->SetSharedMaterial(platform::render::Material::Create(side + "Beam", laserShader));
  auto renderer = beam->AddComponent<BossLaserRenderer>();
  // The same length as the trigger, so the beam that is seen and the box that hurts end at the
  // same distance.
  renderer->_laserEnd = {0, 0, BOSS_LASER_LENGTH};
  renderer->_baseLaserInner = BossPart("Inner", beam, laserShader)->GetSceneObjectRef();
  renderer->_baseLaserOuter = BossPart("Outer", beam, laserShader)->GetSceneObjectRef();

  const auto markerShader = std::make_shared<platform::render::Shader>(
      platform::render::Shader{"Qyr/BossLaserPreparation",
                               {{BossLaserPreparation::ScaleAndAlpha}, {BossLaserPreparation::FinalScaleTransition}}});
  // The marker hangs from the boss and not from the beam, because a child of the beam could not be
  // shown while the beam is switched off.
  auto ground = BossPart(side + "LaserGround", boss, markerShader)->GetSceneObjectRef();
  ground->SetActive(false);
  // groundY is the boss's spawn height negated, which brings the marker back down to the road: 1.5
  // up and 1.5 down gives 0. Half the beam's length puts it under the middle of the beam.
  ground->GetTransform().SetLocalPosition({x, groundY, BOSS_LASER_LENGTH / 2});
  ground->AddComponent<BossLaserPreparation>();
  // Beam first, marker second. Both have the same type, so the compiler would not notice if this
  // order and the callers' unpacking came apart.
  return {beam, ground};
}

// The boss: its body shows the hit colour; the second phase plays its hit effect.
void BuildBoss(SceneObject& root, const CombatConfig& config, const std::string& laserTag) {
  const auto self = Ref<SceneObject>::FromThis(&root);
  root.AddComponent<platform::room::ReplicatedTransform>();
  root.AddComponent<platform::physics::BoxCollider>()->size = BOSS_SIZE;
  root.AddComponent<EnemyBossRealtimeModelHandler>();

  auto body = BossPart("Body", self, BossShader());
  // The holder sits on the root and the swapper on the body's object. They are joined here by
  // hand: the holder lists the body's renderer, and the swapper gets both that renderer and the
  // holder.
  auto holder = root.AddComponent<BossMaterialHolder>();
  holder->bossMeshes = {body};
  auto swapper = body->GetSceneObject().AddComponent<BossColorSwapper>();
  swapper->_meshRenderer = body;
  swapper->_bossMaterialHolder = holder;
  swapper->_matInfos = {{0, 1}};
  swapper->_transitionBase = self;

  auto hit = SceneObject::Create("HitVFX", self)->AddComponent<ParticleSystem>();
  // Does not play on its own; EnemyBoss receives it below as _bossHitVFX.
  hit->Configure(Burst("BossHit", HIT_EFFECT_SECONDS));

  // Read once for both lasers and for EnemyBoss, so all agree on where the beams are. At the
  // default of 2 the triggers, 1 unit wide, cover x from -2.5 to -1.5 and from 1.5 to 2.5, leaving
  // 3 units free between them. Below 0.5 they would overlap.
  const float offset = config.bossLaserPositionOffset;
  const auto [leftLaser, leftGround] = BuildBossLaser(self, "Left", -offset, -config.bossYSpawnOffset, laserTag);
  const auto [rightLaser, rightGround] = BuildBossLaser(self, "Right", offset, -config.bossYSpawnOffset, laserTag);

  // Comes after the lasers, the swapper and the hit effect, since it is given references to all of
  // them.
  auto boss = root.AddComponent<EnemyBoss>();
  boss->_startingHealth = config.bossStartingHealth;
  boss->_roadBoundsOnX = config.bossRoadBoundsOnX;
  boss->_YSpawnOffset = config.bossYSpawnOffset;
  boss->_targetApproachOffset = config.bossTargetApproachOffset;
  boss->_approachMovementDuration = config.bossApproachMovementDuration;
  boss->_thinkingPhaseDuration = config.bossThinkingPhaseDuration;
  boss->_aimPhaseDuration = config.bossAimPhaseDuration;
  boss->_showLaserPreparationPhaseDuration = config.bossShowLaserPreparationPhaseDuration;
  boss->_showLaserPhaseDuration = config.bossShowLaserPhaseDuration;
  boss->_aimedAttackChanceToHappen = config.bossAimedAttackChanceToHappen;
  boss->_colorSwappers = {swapper};
  boss->_blueExplosionPrefab = BOSS_BLUE_EXPLOSION;
  boss->_pinkExplosionPrefab = BOSS_PINK_EXPLOSION;
  boss->_bossHitVFX = hit;
  boss->_rightLaser = rightLaser;
  boss->_rightLaserGround = rightGround;
  boss->_leftLaser = leftLaser;
  boss->_leftLaserGround = leftGround;
  boss->_laserPositionOffset = offset;
}

// Builds the pinata's state machine. It takes no config, so the clip lengths are fixed here and do
// not follow the durations in CombatConfig.
std::shared_ptr<const platform::render::AnimatorController> PinataAnimator() {
  auto controller = std::make_shared<platform::render::AnimatorController>();
  controller->name = "Pinata";
  using platform::render::AnimatorConditionMode;
  using platform::render::AnimatorParameterType;
  // Things that happen once are triggers. Strafing lasts for as long as the pinata moves, so each
  // direction is a bool that both starts and ends its state.
  controller->parameters = {{.name = EnemyPinata::BONUS, .type = AnimatorParameterType::Trigger},
                            {.name = EnemyPinata::HIT, .type = AnimatorParameterType::Trigger},
                            {.name = EnemyPinata::EXPLODED, .type = AnimatorParameterType::Trigger},
                            {.name = EnemyPinata::AWAY, .type = AnimatorParameterType::Trigger},
                            {.name = EnemyPinata::MOVE_RIGHT, .type = AnimatorParameterType::Bool},
                            {.name = EnemyPinata::MOVE_LEFT, .type = AnimatorParameterType::Bool}};
  platform::render::AnimatorLayer layer;
  layer.name = "Base";
  // Where an event's time equals its state's length, as in Appearing, Transformation and Away, it
  // marks the end of the clip, so change the two together. Exploded fires earlier, at 0.1 of its
  // 0.3 s. The function names are plain strings: renaming a function does not fail the build here.
  layer.states = {
      {.name = "Appearing", .length = 1, .events = {{.time = 1, .functionName = "OnAppearingAnimationOver"}}},
      {.name = "Idle", .loop = true},
      {.name = "StrafeRight", .loop = true},
      {.name = "StrafeLeft", .loop = true},
      {.name = "Hit", .length = 0.2f},
      {.name = "Transformation", .length = 1, .events = {{.time = 1, .functionName = "BonusAnimFinished"}}},
      // The glow and fade that follow end with the pinata's destruction.
      {.name = "Exploded",
       .length = 0.3f,
       .events = {{.time = 0.1f, .functionName = "PinataExplodingEmissionFadeOut"}}},
      {.name = "Away", .length = 0.6f, .events = {{.time = 0.6f, .functionName = "PinataLeftEndAnimation"}}}};
  // Makes a list of one condition. By default it holds when the parameter is set; IfNot turns that
  // round, which is how the strafing states are left.
  const auto when = [](const char* parameter, AnimatorConditionMode mode = AnimatorConditionMode::If) {
    return std::vector<platform::render::AnimatorCondition>{{.parameter = parameter, .mode = mode}};
  };
  // The first three transitions name no source state. Nothing leads out of Exploded or Away by
  // name, so they act as end states. A change from right to left passes through Idle, and so does
  // the way back from Hit to strafing. HIT has transitions only from Idle and the two strafing
  // states, so Appearing and Transformation are not cut short by it.
  layer.transitions = {
      {.to = "Exploded", .conditions = when(EnemyPinata::EXPLODED)},
      {.to = "Away", .conditions = when(EnemyPinata::AWAY)},
      {.to = "Transformation", .conditions = when(EnemyPinata::BONUS)},
      {.from = "Appearing", .to = "Idle", .hasExitTime = true},
      {.from = "Transformation", .to = "Idle", .hasExitTime = true},
      {.from = "Hit", .to = "Idle", .hasExitTime = true},
      {.from = "Idle", .to = "Hit", .conditions = when(EnemyPinata::HIT)},
      {.from = "StrafeRight", .to = "Hit", .conditions = when(EnemyPinata::HIT)},
      {.from = "StrafeLeft", .to = "Hit", .conditions = when(EnemyPinata::HIT)},
      {.from = "Idle", .to = "StrafeRight", .conditions = when(EnemyPinata::MOVE_RIGHT)},
      {.from = "Idle", .to = "StrafeLeft", .conditions = when(EnemyPinata::MOVE_LEFT)},
      {.from = "StrafeRight", .to = "Idle", .conditions = when(EnemyPinata::MOVE_RIGHT, AnimatorConditionMode::IfNot)},
      {.from = "StrafeLeft", .to = "Idle", .conditions = when(EnemyPinata::MOVE_LEFT, AnimatorConditionMode::IfNot)}};
  controller->layers = {layer};
  return controller;
}

// Builds body and face as separate children with shaders of their own, then hands EnemyPinata the
// materials and renderers.
void BuildPinata(SceneObject& root, const CombatConfig& config) {
  const auto self = Ref<SceneObject>::FromThis(&root);
  root.AddComponent<platform::room::ReplicatedTransform>();
  root.AddComponent<platform::physics::BoxCollider>()->size = PINATA_SIZE;
  root.AddComponent<platform::render::Animator>()->SetController(PinataAnimator());
  root.AddComponent<EnemyPinataRealtimeModelHandler>();

  using platform::render::Material;
  using platform::render::Shader;
  const auto body = std::make_shared<Shader>(Shader{"Qyr/Pinata",
                                                    {{EnemyPinata::BONUS_ACTIVATION},
                                                     {EnemyPinata::EMISSIVE_BLEND},
                                                     {EnemyPinata::EMISSIVE_EXPLODING_FACTOR},
                                                     {EnemyPinata::FADE_OUT_FACTOR}}});
  // BONUS_ACTIVATION and EMISSIVE_EXPLODING_FACTOR appear in both shaders, so body and face each
  // need them set. The flipbook properties belong to the face alone, the fade-out to the body
  // alone.
  const auto face = std::make_shared<Shader>(Shader{"Qyr/PinataFace",
                                                    {{EnemyPinata::FLIPBOOK_INDEX},
                                                     {EnemyPinata::TILING_MULT},
                                                     {EnemyPinata::SECOND_SS_THRESHOLD_PASSED},
                                                     {EnemyPinata::BONUS_ACTIVATION},
                                                     {EnemyPinata::EMISSIVE_EXPLODING_FACTOR}}});
  auto bodyRenderer = SceneObject::Create("Body", self)->AddComponent<platform::render::SkinnedMeshRenderer>();
  // The object is kept as well as its renderer, because EnemyPinata is given the object itself.
  auto faceObject = SceneObject::Create("Face", self);
  auto faceRenderer = faceObject->AddComponent<platform::render::MeshRenderer>();

  auto pinata = root.AddComponent<EnemyPinata>();
  pinata->_roadBoundsOnX = config.pinataRoadBoundsOnX;
  // The spawn height and the height to keep, set two lines below, come from the same value, so the
  // pinata appears at the height where it is to stay.
  pinata->_YSpawnOffset = config.pinataDistanceFromGroundY;
  pinata->_distanceSmoothingX = config.pinataDistanceSmoothingX;
  pinata->_distanceFromGroundY = config.pinataDistanceFromGroundY;
  pinata->_distanceFromCarZ = config.pinataDistanceFromCarZ;
  pinata->_strafingAnimationDistanceThreshold = config.pinataStrafingAnimationDistanceThreshold;
  pinata->_softCurrencyPerHit = config.pinataSoftCurrencyPerHit;
  pinata->_softCurrencyEnragedPerHit = config.pinataSoftCurrencyEnragedPerHit;
  pinata->_softCurrencyOnExplosion = config.pinataSoftCurrencyOnExplosion;
  pinata->_maxHitPointsAfterBonus = config.pinataMaxHitPointsAfterBonus;
  pinata->_hitPointsBeforeBonus = config.pinataHitPointsBeforeBonus;
  pinata->_faceGo = faceObject;
  // One material is made and then given to both the field and the renderer, rather than two of the
  // same name.
  pinata->_pinataFace = Material::Create("PinataFace", face);
  faceRenderer->SetSharedMaterial(pinata->_pinataFace);
  pinata->_secondSpriteSheetThreshold = config.pinataSecondSpriteSheetThreshold;
  pinata->_scrollAnimationTickOffset = config.pinataScrollAnimationTickOffset;
  pinata->_scrollAnimDurationUp = config.pinataScrollAnimDurationUp;
  pinata->_scrollAnimDurationDown = config.pinataScrollAnimDurationDown;
  pinata->_scrollSadAnimationTickOffset = config.pinataScrollSadAnimationTickOffset;
  pinata->_scrollAnimDurationSadUp = config.pinataScrollAnimDurationSadUp;
  pinata->_scrollAnimDurationSadDown = config.pinataScrollAnimDurationSadDown;
  pinata->_pinataMat = Material::Create("Pinata", body);
  // Shares the body's shader but is on no renderer yet; the body starts out with _pinataMat.
  pinata->_pinataDisappearingMat = Material::Create("PinataDisappearing", body);
  pinata->_pinataMr = bodyRenderer;
  bodyRenderer->SetSharedMaterial(pinata->_pinataMat);
  pinata->_bonusActivationAnimDuration = config.pinataBonusActivationAnimDuration;
  pinata->_emissiveInBonusModeBlendFactor = config.pinataEmissiveInBonusModeBlendFactor;
  pinata->_explodingFactorEmissive = config.pinataExplodingFactorEmissive;
  pinata->_emissionExplosionAnimDuration = config.pinataEmissionExplosionAnimDuration;
  pinata->_fadeOutExplosionAnimDuration = config.pinataFadeOutExplosionAnimDuration;
  pinata->_explosionCoinGainDuration = config.pinataExplosionCoinGainDuration;
}

// A value equal to the least one passes. A failure reads, for example, "pinataHitPointsBeforeBonus
// must be at least 1".
void RequireAtLeast(int value, int least, const char* name) {
  if (value < least) throw std::invalid_argument(std::string(name) + " must be at least " + std::to_string(least));
}

// Written as "not above 0" so that NaN is refused too: every comparison with NaN is false, and a
// test for value <= 0 would let it through.
void RequirePositive(float value, const char* name) {
  if (!(value > 0)) throw std::invalid_argument(std::string(name) + " must be positive");
}

}  // namespace

// Stops at the first bad value, so a config with several needs several rounds to put right. A new
// field with a limited range needs its own check here.
void CombatConfig::Validate() const {
  RequirePositive(baseFireRate, "baseFireRate");
  // Zero is accepted.
  if (poolSize < 0) throw std::invalid_argument("poolSize must not be negative");
  RequirePositive(projectileDeactivateAfter, "projectileDeactivateAfter");
  RequirePositive(projectileFadeOutTime, "projectileFadeOutTime");
  if (robotStartingHealth < 1) throw std::invalid_argument("robotStartingHealth must be at least 1");
  if (robotRoadBoundsOnX < 0) throw std::invalid_argument("robotRoadBoundsOnX must not be negative");
  RequirePositive(robotStartBlinkInterval, "robotStartBlinkInterval");
  RequirePositive(robotCrashIntoPlayerDuration, "robotCrashIntoPlayerDuration");
  RequirePositive(robotApproachMovementDuration, "robotApproachMovementDuration");
  RequirePositive(robotHitFeedBackSpeedRate, "robotHitFeedBackSpeedRate");
  RequirePositive(explosionDuration, "explosionDuration");
  if (bossStartingHealth < 1) throw std::invalid_argument("bossStartingHealth must be at least 1");
  if (bossRoadBoundsOnX < 0) throw std::invalid_argument("bossRoadBoundsOnX must not be negative");
  // Both ends are allowed, so an aimed attack may be ruled out or made certain. The negated form
  // also refuses NaN.
  if (!(bossAimedAttackChanceToHappen >= 0 && bossAimedAttackChanceToHappen <= 1))
    throw std::invalid_argument("bossAimedAttackChanceToHappen must lie between 0 and 1");
  // A negative offset would swap the sides: at -2 the left laser would stand at x = 2. Zero passes
  // and puts both on the boss's centre line.
  if (bossLaserPositionOffset < 0) throw std::invalid_argument("bossLaserPositionOffset must not be negative");
  RequireAtLeast(pinataRoadBoundsOnX, 0, "pinataRoadBoundsOnX");
  // There must be at least one hit point before the bonus, whereas the hit points after it may be
  // 0.
  RequireAtLeast(pinataHitPointsBeforeBonus, 1, "pinataHitPointsBeforeBonus");
  RequireAtLeast(pinataMaxHitPointsAfterBonus, 0, "pinataMaxHitPointsAfterBonus");
  RequireAtLeast(pinataSoftCurrencyOnExplosion, 0, "pinataSoftCurrencyOnExplosion");
}

// The path is joined from string literals, so the data folder is fixed when the program is built.
// Nothing is cached here, and each call loads again.
CombatConfig LoadCombatConfig() {
  return LoadSceneConfig<CombatConfig>(VANTREL_DATA_DIR "/combat.json");
}

// The builders capture by value because they may run long after this function has returned and its
// config reference is gone. Effect names and looks are captured as bare pointers, which is fine
// since they point to string literals that last as long as the program.
void RegisterCombatTemplates(platform::Engine& engine, const CombatConfig& config) {
  for (const char* projectile : {BLUE_PROJECTILE, PINK_PROJECTILE})
    engine.RegisterTemplate(projectile, [config](SceneObject& root) { BuildProjectile(root, config); });
  // Hit effects last a fixed 0.3 s and need no config, so only the name is captured.
  for (const char* effect : {HIT_CORRECT, HIT_WRONG, HIT_DECOR}) {
    engine.RegisterTemplate(effect, [effect](SceneObject& root) {
      root.AddComponent<ParticleSystem>()->Configure(Burst(effect, HIT_EFFECT_SECONDS));
    });
  }
  for (const char* look : ROBOT_LOOKS) {
    engine.RegisterTemplate(std::string(ROBOT) + look,
                            [config, look](SceneObject& root) { BuildRobot(root, config, look); });
  }
  engine.RegisterTemplate(PINATA, [config](SceneObject& root) { BuildPinata(root, config); });
  // The car's trigger knows a laser by this tag.
  const std::string laserTag = LoadSceneConfig<CarConfig>(VANTREL_DATA_DIR "/car.json")._bossLaserFilterTag;
  // The tag is read once, at registration, and copied into the builder. Every boss gets the same
  // one, and building a boss reads no file.
  engine.RegisterTemplate(BOSS, [config, laserTag](SceneObject& root) { BuildBoss(root, config, laserTag); });
  // The robot's and the boss's explosions differ only in name; all take their length from
  // explosionDuration.
  for (const char* explosion : {ROBOT_EXPLOSION, BOSS_BLUE_EXPLOSION, BOSS_PINK_EXPLOSION}) {
    engine.RegisterTemplate(explosion, [config, explosion](SceneObject& root) {
      auto burst = Burst(explosion, config.explosionDuration);
      // Burst leaves this off. An explosion has to start as soon as it is spawned, with no call to
      // play it.
      burst.main.playOnAwake = true;
      root.AddComponent<ParticleSystem>()->Configure(burst);
      // Only the explosions carry this component; the hit effects above are registered without it.
      root.AddComponent<ParticleSystemDestroyer>();
    });
  }
}

// Lists the three robots, then the boss, then the pinata. Names are put together just as at
// registration, so each entry has a template behind it. The values go in by position as name, road
// bound and height: by default {"RBlue", 4, 0.5} or {"Boss", 8, 1.5}.
std::vector<EnemiesController::AvailableEnemy> AvailableEnemies(const CombatConfig& config) {
  std::vector<EnemiesController::AvailableEnemy> enemies;
  for (const char* look : ROBOT_LOOKS)
    enemies.push_back({std::string(ROBOT) + look, config.robotRoadBoundsOnX, config.robotYSpawnOffset});
  enemies.push_back({BOSS, config.bossRoadBoundsOnX, config.bossYSpawnOffset});
  enemies.push_back({PINATA, config.pinataRoadBoundsOnX, config.pinataDistanceFromGroundY});
  return enemies;
}

// The gun must already carry an AutomaticRifle, which is fetched here and not added. Call this
// once per gun, as each call adds components and creates two more flash objects.
void DressRifle(SceneObject& gun, const CombatConfig& config) {
  gun.SetTag(AutomaticRifle::GUN_BARREL_TAG);
  gun.AddComponent<platform::camerarig::ImpulseSource>();
  auto rifle = gun.GetComponent<AutomaticRifle>();
  // Template names, so RegisterCombatTemplates must have run before the rifle asks for a
  // projectile.
  rifle->_blueProjectile = BLUE_PROJECTILE;
  rifle->_pinkProjectile = PINK_PROJECTILE;
  rifle->blueMuzzleFlashPlayerShooter = MuzzleFlash("BlueMuzzleFlash", gun);
  rifle->pinkMuzzleFlashPlayerShooter = MuzzleFlash("PinkMuzzleFlash", gun);
  rifle->baseFireRate = config.baseFireRate;
  rifle->poolSize = config.poolSize;
  auto controller = std::make_shared<platform::render::AnimatorController>();
  controller->name = "Rifle";
  platform::render::AnimatorLayer layer;
  layer.name = "Base";
  // The shooting clip's 0.1 s equals the gap between shots at the default rate of 10. It is a
  // fixed number and does not follow baseFireRate.
  layer.states = {{.name = "Idle", .loop = true}, {.name = AutomaticRifle::SHOOT_BULLET_STATE, .length = 0.1f}};
  // There is no transition into the shooting state and no parameter to trigger one, so it has to
  // be played by name. Only the way back to Idle is automatic.
  layer.transitions = {{.from = AutomaticRifle::SHOOT_BULLET_STATE, .to = "Idle", .hasExitTime = true}};
  controller->layers = {layer};
  rifle->animator = gun.AddComponent<platform::render::Animator>();
  rifle->animator->SetController(controller);
}
