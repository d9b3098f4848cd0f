/*
 * Tests small scene effects one at a time on a single device: particles switched by a variable,
 * sizes that follow the player's role, decor, contact triggers, a swinging sky object and
 * explosions. Fields are set first, and the timed tests then advance frames and compare the state
 * reached. Several of them change the time scale to tell game time from real time: one real second
 * at half speed must count as half a second. The role tests set the local role through
 * `PlayersManager` before the effect reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/DecorGenerator.h"
#include "combat/Explosion.h"
#include "combat/MovingSkyProp.h"
#include "combat/OnFloatVariableThresholdVFX.h"
#include "combat/OnTriggerOrCollision.h"
#include "combat/ParticleSystemController.h"
#include "combat/ScaleAnimator.h"
#include "combat/ScaleEnemiesToRole.h"
#include "combat/TurretScaleAnimator.h"
#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::gameevents::IntVariable;

// Ties one effect on one particle system to the variables `value` and `max`. The pairs and
// pointers are set while the object is inactive, so the effect has all of them when it wakes.
struct ThresholdFixture {
  // The default disable pair, less than -1000, holds for none of the values used here, so a test
  // that leaves it out sees the enable pair alone.
  explicit ThresholdFixture(ComparisonType type, CompareValuePair enable,
                            CompareValuePair disable = {ComparisonOperator::LessThan, -1000}) {
    auto object = SceneObject::Create("Smoke");
    object->SetActive(false);
    system = object->AddComponent<platform::render::ParticleSystem>();
    effect = object->AddComponent<OnFloatVariableThresholdVFX>();
    effect->intVariable = &value;
    effect->intVariableMax = &max;
    effect->comparisonType = type;
    effect->_enableThreshold = enable;
    effect->_disableThreshold = disable;
    effect->particleSystems = {system};
    object->SetActive(true);
  }
  bool Emits(int v, int m) {
    // Starts switched off, so that only this change can switch it on.
    system->SetEmissionEnabled(false);
    // The maximum goes first, so that the change of `value` is judged against this call's maximum
    // and not the previous one.
    max.SetValue(m);
    value.SetValue(v);
    return system->EmissionEnabled();
  }

  // The variables outlive the device's objects, as the device's shared variables do.
  IntVariable value{"Health"};
  IntVariable max{"MaxHealth"};
  platform::testing::DeviceFixture fixture;
  Ref<platform::render::ParticleSystem> system;
  Ref<OnFloatVariableThresholdVFX> effect;
};

TEST(OnFloatVariableThresholdVFXTest, PercentagesCountInWholeStepsAndAnEmptyOrOverfullValueShowsNothing) {
  struct Row {
    int value;
    int max;
    int compared;  // the percentage the enable pair must see; -1: off whatever the pair
  };
  // The percentages follow from whole-number division, first max by value, then 100 by the result.
  // For 3 of 10 that is 10 / 3 = 3 and 100 / 3 = 33; for 7 of 10 it is 10 / 7 = 1 and 100 / 1 =
  // 100. The last three rows would each divide by zero on this way: 0 of 10 at once, 4 of 0 and 11
  // of 10 because the first result is 0. They must leave the emission off.
  const Row cases[] = {
      {3, 10, 33}, {7, 10, 100}, {5, 10, 50}, {10, 10, 100}, {0, 10, -1}, {4, 0, -1}, {11, 10, -1},
  };
  for (const Row& row : cases) {
    SCOPED_TRACE(std::to_string(row.value) + " of " + std::to_string(row.max));
    // `Equal` makes the row exact, as emission comes on for this one percentage and not for a near
    // one.
    ThresholdFixture f(ComparisonType::Percentage, {ComparisonOperator::Equal, row.compared});
    EXPECT_EQ(f.Emits(row.value, row.max), row.compared >= 0);
    // Setting 0 again would be no change, so the row that already holds 0 is left out.
    if (row.value == 0) continue;
    // Emitting, it is switched off again by an empty value.
    f.system->SetEmissionEnabled(true);
    f.value.SetValue(0);
    EXPECT_FALSE(f.system->EmissionEnabled());
  }
}

TEST(OnFloatVariableThresholdVFXTest, TheEnablePairSwitchesOnThenTheDisablePairOff) {
  ThresholdFixture f(ComparisonType::FlatValue, {ComparisonOperator::LessOrEqual, 3},
                     {ComparisonOperator::LessOrEqual, 1});
  // A maximum of 0 does not matter for flat values. 3 meets only the enable pair, and 4 further
  // down meets neither, so it leaves the system as `Emits` set it, off.
  EXPECT_TRUE(f.Emits(3, 0));
  EXPECT_FALSE(f.Emits(1, 0)) << "both hold: the disable pair comes last";
  EXPECT_FALSE(f.Emits(4, 0));
}

TEST(OnFloatVariableThresholdVFXTest, ABadOperatorOrTypeIsAnErrorAndTheChangeHasNoEffect) {
  {
    // The enable pair holds for 5 and would switch the system on. That it stays off shows that a
    // bad operator in the disable pair cancels the whole change, not just its own half.
    ThresholdFixture f(ComparisonType::FlatValue, {ComparisonOperator::GreaterOrEqual, 0},
                       {static_cast<ComparisonOperator>(7), 0});
    EXPECT_FALSE(f.Emits(5, 0));
    EXPECT_TRUE(f.fixture.device.GetLog().Contains(
        platform::LogType::Error, "OnFloatVariableThresholdVFX : comparison operator 7 is out of range"));
  }
  {
    ThresholdFixture f(static_cast<ComparisonType>(3), {ComparisonOperator::GreaterOrEqual, 0});
    EXPECT_FALSE(f.Emits(5, 10));
    EXPECT_TRUE(f.fixture.device.GetLog().Contains(platform::LogType::Error,
                                                   "OnFloatVariableThresholdVFX : comparison type 3 is out of range"));
  }
}

// Wakes a scaler over one enemy of size 1 for the given role.
struct RoleScaleFixture {
  explicit RoleScaleFixture(PlayerRole role) {
    // The role must be set before the holder wakes, because the scaler decides on waking whether a
    // transition is needed: yes for the driver, no for the shooter already at full size.
    PlayersManager::Instance().SetLocalPlayerRole(role, "test");
    enemy->GetTransform().SetLocalScale({1, 1, 1});
    auto holder = SceneObject::Create("Enemies");
    holder->SetActive(false);
    scaler = holder->AddComponent<ScaleEnemiesToRole>();
    scaler->objectsToScale = {enemy};
    holder->SetActive(true);
  }
  float Scale() const { return enemy->GetTransform().LocalScale().x; }
  void RunFor(double seconds) {
    // The small margin stops rounding in the summed steps from adding a frame, so one second gives
    // 60 frames and not 61.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) fixture.Frame();
  }

  platform::testing::DeviceFixture fixture;
  Ref<SceneObject> enemy = SceneObject::Create("Robot");
  Ref<ScaleEnemiesToRole> scaler;
};

TEST(ScaleEnemiesToRoleTest, TheDriverSeesEnemiesShrinkToTwoThirdsInAboutASecond) {
  RoleScaleFixture f(PlayerRole::Driving);
  EXPECT_TRUE(f.scaler->IsInTransition());
  // Game time: at half speed a real second is half the way.
  platform::CurrentTime().SetTimeScale(0.5f);
  f.RunFor(1);
  // Half a second of game time covers half the way from 1 to 0.66, which is 0.83. The next 0.6 s
  // at full speed bring the total to 1.1 s, past the end, so the final size can be compared
  // without a margin.
  EXPECT_NEAR(f.Scale(), 0.83f, 0.02f);
  platform::CurrentTime().SetTimeScale(1);
  f.RunFor(0.6);
  EXPECT_FLOAT_EQ(f.Scale(), 0.66f);
  EXPECT_FALSE(f.scaler->IsInTransition());
}

TEST(ScaleEnemiesToRoleTest, TheShooterAtFullSizeStartsNoTransitionAndGrowsBackAfterASwitch) {
  RoleScaleFixture f(PlayerRole::Shooting);
  EXPECT_FALSE(f.scaler->IsInTransition());
  // The enemy is put at the driver's size by hand and the transition started by a direct call,
  // since the role itself stays the same in this test.
  f.enemy->GetTransform().SetLocalScale({0.66f, 0.66f, 0.66f});
  f.scaler->StartTransition();
  f.RunFor(1.1);
  EXPECT_FLOAT_EQ(f.Scale(), 1.0f);
}

TEST(DecorGeneratorTest, TheDecorIsMadeOnceHiddenAndShownOnlyOnceMade) {
  platform::testing::DeviceFixture fixture;
  fixture.engine.RegisterTemplate("Hills", [](SceneObject&) {});
  auto generator = SceneObject::Create("Block")->AddComponent<DecorGenerator>();
  generator->decorPrefab = "Hills";
  // Showing the decor before it exists must do nothing, and above all must not create it.
  generator->ShowDecor();
  EXPECT_FALSE(generator->InstancedDecor());
  generator->InstanciateDecor();
  // The repeated call must not add a second child or replace the first.
  generator->InstanciateDecor();
  ASSERT_EQ(generator->GetSceneObject().Children().size(), 1u);
  auto decor = generator->InstancedDecor();
  EXPECT_FALSE(decor->ActiveSelf());
  EXPECT_EQ(decor->GetTransform().Position(), platform::Vector3(0, -8, 0));
  generator->ShowDecor();
  EXPECT_TRUE(decor->ActiveSelf());
}

// Runs frames of 1/60 s until `seconds` of real time have passed.
void RunFor(platform::testing::DeviceFixture& fixture, double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) fixture.Frame();
}

// One gate setup: whether its collider is a trigger, which kinds of contact it listens to and
// which tags it lets through. An empty tag list lets any tag through.
struct ContactCase {
  const char* name;
  bool gateIsTrigger;
  bool onCollision;
  bool onTrigger;
  std::vector<std::string> allowedTags;
  bool calls;  // whether each entry of the car runs the wired calls
};

TEST(OnTriggerOrCollisionTest, EachEntryOfAnAllowedTagRunsTheCallsOnceAndStayingOrLeavingRunsNone) {
  // The car is tagged "Player", so a list with just "Enemy" shuts it out. Two other rows run no
  // calls because the gate listens for the kind of contact that its collider does not give.
  const ContactCase cases[] = {
      {"SolidAnyTag", false, true, false, {}, true},
      {"SolidWithTriggersOnly", false, false, true, {}, false},
      {"TriggerAllowedTag", true, false, true, {"Enemy", "Player"}, true},
      {"TriggerOtherTag", true, false, true, {"Enemy"}, false},
      {"TriggerWithCollisionsOnly", true, true, false, {}, false},
      {"TriggerBothSwitches", true, true, true, {}, true},
  };
  for (const ContactCase& row : cases) {
    SCOPED_TRACE(row.name);
    platform::testing::DeviceFixture fixture;
    auto gate = SceneObject::Create("Gate");
    gate->SetActive(false);
    gate->AddComponent<platform::physics::BoxCollider>()->isTrigger = row.gateIsTrigger;
    auto calls = gate->AddComponent<OnTriggerOrCollision>();
    calls->onCollision = row.onCollision;
    calls->onTrigger = row.onTrigger;
    calls->allowedTags = row.allowedTags;
    int runs = 0;
    calls->action.AddPersistentListener([&] { ++runs; });
    gate->SetActive(true);

    auto car = SceneObject::Create("Car");
    car->SetTag("Player");
    car->AddComponent<platform::physics::Rigidbody>()->isKinematic = true;
    car->AddComponent<platform::physics::BoxCollider>();
    // Puts the car straight at a place, then runs frames that each last one fixed time step, so
    // physics can notice the contact.
    const auto step = [&](platform::Vector3 at, int frames) {
      car->GetTransform().SetPosition(at);
      for (int i = 0; i < frames; ++i) fixture.Frame(fixture.device.GetTime().FixedDeltaTime());
    };
    // The car starts clear of the gate, so that the first pass is a real entry.
    step({0, 0, 5}, 1);
    for (int pass = 1; pass <= 2; ++pass) {
      // Three frames inside cover the entry and the staying, two outside cover the leaving. Only
      // the entry may count, so the total is 1 after the first pass and 2 after the second.
      step({0, 0, 0.5f}, 3);
      step({0, 0, 5}, 2);
      EXPECT_EQ(runs, row.calls ? pass : 0) << "after entry " << pass;
    }
  }
}

struct RoleAnimatorFixture {
  // Members are built before this body runs, so the device already exists when the role is set on
  // it.
  explicit RoleAnimatorFixture(PlayerRole role) { PlayersManager::Instance().SetLocalPlayerRole(role, "test"); }
  platform::testing::DeviceFixture fixture;
  Ref<SceneObject> object = SceneObject::Create("Turret");
};

// `duration` works as a rate here, unlike in the turret's animator: a value of 2 covers the whole
// way in 1 / 2 = 0.5 s of game time, which is one real second at half speed.
TEST(ScaleAnimatorTest, TheScaleReachesTheRolesSizeAfterTheShareOfGameTimeItsRateGives) {
  RoleAnimatorFixture f(PlayerRole::Driving);
  auto animator = f.object->AddComponent<ScaleAnimator>();
  animator->driverScale = 0.5f;
  animator->shooterScale = 2;
  animator->duration = 2;  // all the way in half a second
  const auto scale = [&] { return f.object->GetTransform().LocalScale(); };
  platform::CurrentTime().SetTimeScale(0);
  // The transition starts while game time stands still, so a second of frames must not move the
  // scale.
  animator->OnPlayerStatusChanged();
  RunFor(f.fixture, 1);
  EXPECT_EQ(scale(), platform::Vector3(1, 1, 1)) << "no game time, no way covered";
  platform::CurrentTime().SetTimeScale(0.5f);
  // This is 0.25 s of game time, about half the way, so the scale lies strictly between its two
  // ends. The 0.55 s that follow make it 0.525 s, just past the end, where the size must be exact.
  RunFor(f.fixture, 0.5);
  EXPECT_GT(scale().x, 0.5f);
  EXPECT_LT(scale().x, 1.0f);
  RunFor(f.fixture, 0.55);
  EXPECT_EQ(scale(), platform::Vector3(0.5f, 0.5f, 0.5f));

  PlayersManager::Instance().SetLocalPlayerRole(PlayerRole::Shooting, "test");
  animator->OnPlayerStatusChanged();
  RunFor(f.fixture, 1.05);
  EXPECT_EQ(scale(), platform::Vector3(2, 2, 2));
}

// Here `duration` is a plain length of time, so 0.5 means half a second of game time. The first
// animation starts without a call; later changes of role need `OnPlayerStatusChanged`.
TEST(TurretScaleAnimatorTest, TheTurretTakesItsRolesScaleOverDurationSecondsOfGameTimeFromTheFirstFrame) {
  RoleAnimatorFixture f(PlayerRole::Shooting);
  f.object->GetTransform().SetLocalScale({1, 1, 1});
  auto animator = f.object->AddComponent<TurretScaleAnimator>();
  animator->shooterScale = {1, 2, 1};
  animator->driverScale = {0.5f, 0.5f, 0.5f};
  animator->duration = 0.5f;
  const auto scale = [&] { return f.object->GetTransform().LocalScale(); };
  platform::CurrentTime().SetTimeScale(0.5f);
  // Half a real second at half speed is 0.25 s, the middle of the animation; the next 0.55 s carry
  // it past 0.5 s.
  RunFor(f.fixture, 0.5);
  EXPECT_GT(scale().y, 1.0f);
  EXPECT_LT(scale().y, 2.0f);
  RunFor(f.fixture, 0.55);
  EXPECT_EQ(scale(), platform::Vector3(1, 2, 1));

  // The role is changed before the call, because the animator picks its new target from it.
  PlayersManager::Instance().SetLocalPlayerRole(PlayerRole::Driving, "test");
  animator->OnPlayerStatusChanged();
  platform::CurrentTime().SetTimeScale(0);
  RunFor(f.fixture, 1);
  EXPECT_EQ(scale(), platform::Vector3(1, 2, 1)) << "no game time, no way covered";
  platform::CurrentTime().SetTimeScale(1);
  RunFor(f.fixture, 0.55);
  EXPECT_EQ(scale(), platform::Vector3(0.5f, 0.5f, 0.5f));
}

TEST(MovingSkyPropTest, TheSkySwingsAlongItsTranslationAndBackEachHalfTakingDurationSecondsOfGameTime) {
  platform::testing::DeviceFixture fixture;
  auto cloud = SceneObject::Create("Cloud");
  cloud->GetTransform().SetPosition({0, 40, 0});
  auto swing = cloud->AddComponent<MovingSkyProp>();
  swing->duration = 1;
  swing->translation = {0, 0, 6};
  const auto z = [&] { return cloud->GetTransform().Position().z; };
  // At half speed each half takes two seconds; one frame moves it 0.05, and a flip lands on the first
  // frame its wait is over, so each may come a frame or two late.
  platform::CurrentTime().SetTimeScale(0.5f);
  RunFor(fixture, 1);
  // Half a second of game time is half the swing, so 3 of 6. The margin of 0.11 allows for about
  // two frames of 0.05 each.
  EXPECT_NEAR(z(), 3, 0.11);
  RunFor(fixture, 1);
  EXPECT_NEAR(z(), 6, 0.11);
  RunFor(fixture, 2);
  // The margins widen from here on because a late flip delays whatever follows, so lateness adds
  // up with each half.
  EXPECT_NEAR(z(), 0, 0.25);
  RunFor(fixture, 2);
  EXPECT_NEAR(z(), 6, 0.35) << "and out again";
  // The translation has no y part, so the height set at the start must survive the swings.
  EXPECT_FLOAT_EQ(cloud->GetTransform().Position().y, 40);
}

// A one-second cycle emitting 60 particles a second, as the explosion and switch templates carry.
platform::render::ParticleSystemConfig Sparks(bool playOnAwake) {
  platform::render::ParticleSystemConfig config;
  config.name = "Sparks";
  config.main.duration = 1;
  config.main.loop = true;
  // Particles live longer than any test here runs, so none dies and the count equals the number
  // emitted.
  config.main.startLifetime = 10;
  config.main.playOnAwake = playOnAwake;
  config.emission.rateOverTime = 60;
  return config;
}

TEST(ExplosionTest, AnExplosionPlaysAsItWakesAndIsGoneAfterItsCycleOfGameTime) {
  platform::testing::DeviceFixture fixture;
  fixture.engine.RegisterTemplate("Blast", [](SceneObject& root) {
    // The system does not play on its own, so the explosion has to be what starts it. It also
    // loops, so being gone after one cycle is not the result of the system running out.
    auto config = Sparks(false);
    config.main.duration = 0.5f;
    root.AddComponent<platform::render::ParticleSystem>()->Configure(config);
    root.AddComponent<Explosion>();
  });
  auto blast = platform::Instantiate("Blast");
  ASSERT_TRUE(blast);
  EXPECT_TRUE(blast->GetComponent<platform::render::ParticleSystem>()->IsPlaying());
  platform::CurrentTime().SetTimeScale(0.5f);
  // At half speed 0.9 s are 0.45 s of game time, still inside the 0.5 s cycle. The next 0.2 s
  // bring it to 0.55 s, when the object must be destroyed and the reference to it turns false.
  RunFor(fixture, 0.9);
  EXPECT_TRUE(blast) << "a quarter of a second of game time short";
  RunFor(fixture, 0.2);
  EXPECT_FALSE(blast);
}

TEST(ParticleSystemControllerTest, TheSystemPlaysSilentFromTheFirstFrameAndEmissionGoesOnWithoutARestart) {
  platform::testing::DeviceFixture fixture;
  auto object = SceneObject::Create("Exhaust");
  object->SetActive(false);
  auto system = object->AddComponent<platform::render::ParticleSystem>();
  // Playing on waking is switched off, so it is the controller that must start the system.
  system->Configure(Sparks(false));
  auto controller = object->AddComponent<ParticleSystemController>();
  object->SetActive(true);
  RunFor(fixture, 0.5);
  EXPECT_TRUE(system->IsPlaying());
  // At 60 particles a second, half a second would have given about 30, so zero shows that the
  // system plays with its emission off.
  EXPECT_EQ(system->ParticleCount(), 0);
  const double before = system->PlaybackTime();
  controller->Emission(true);
  RunFor(fixture, 0.25);
  EXPECT_NEAR(system->PlaybackTime(), before + 0.25, 1e-6) << "the cycle goes on, not from 0";
  // A quarter of a second at 60 a second gives 15 particles, with one either way for where the
  // frames fall.
  EXPECT_NEAR(system->ParticleCount(), 15, 1);
  controller->Emission(false);
  const int emitted = system->ParticleCount();
  RunFor(fixture, 0.25);
  // Emission left on would have added about 15 more in this time. The system itself need not stop
  // for the count to stand still.
  EXPECT_EQ(system->ParticleCount(), emitted);
}

}  // namespace
