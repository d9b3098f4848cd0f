/*
 * Checks two spark effects of the car: sparks that follow the tilt input, and emitters that run
 * while a trigger touches one named layer. Each test builds its car inactive, fills in the
 * component's fields and only then activates it, so that waking and enabling find them set. After
 * that it changes one input, runs frames and reads the particle systems back.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "run/CarAnimation.h"
#include "run/OnTriggerVFXEmission.h"

namespace {

using platform::SceneObject;
using platform::render::ParticleSystem;

struct TiltStep {
  float tilt;
  bool playing;
  int burstMinCount;  // which burst is emission burst 0
};

TEST(CarAnimationTest, TheSparksFollowTheTiltSwitchingBurstOnlyBetweenZeroAndNonZero) {
  platform::testing::DeviceFixture fixture;
  platform::gameevents::FloatVariable tilt("DriverInputOnX");
  auto car = SceneObject::Create("Car");
  car->SetActive(false);
  auto sparks = SceneObject::Create("Sparks", car)->AddComponent<ParticleSystem>();
  platform::render::ParticleSystemConfig config;
  // The sparks must not start by themselves, or IsPlaying would say nothing about the tilt.
  config.main.playOnAwake = false;
  sparks->Configure(config);
  auto animation = car->AddComponent<CarAnimation>();
  animation->inputX = &tilt;
  animation->damageTiltDraggingVFX = sparks;
  animation->burstInfoMiddleTilt = {.minCount = 2, .maxCount = 3, .cycleCount = 0, .repeatInterval = 0.2f};
  animation->burstInfoRightTilt = {.minCount = 7, .maxCount = 9, .cycleCount = 0, .repeatInterval = 0.05f};
  car->SetActive(true);
  ASSERT_EQ(sparks->Config().emission.bursts.at(0).minCount, 2) << "the middle burst from waking";
  EXPECT_EQ(sparks->Config().emission.bursts.at(0).interval, 0.2f);

  // The order matters, as each step starts from the state the last one left. A tilt of 0 plays the
  // middle burst (2) and a positive one the right burst (7). A negative tilt stops the sparks and
  // leaves the burst alone: -0.3 after 0 keeps 2, while -1 after 0.4 keeps 7.
  const TiltStep steps[] = {
      {0, true, 2},      {0.5f, true, 7}, {0.8f, true, 7}, {0, true, 2}, {-0.3f, false, 2},
      {-0.3f, false, 2}, {0.4f, true, 7}, {-1, false, 7},  {0, true, 2},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.tilt);
    tilt.SetValue(step.tilt);
    fixture.Frame();
    EXPECT_EQ(sparks->IsPlaying(), step.playing);
    EXPECT_EQ(sparks->Config().emission.bursts.at(0).minCount, step.burstMinCount);
  }
}

TEST(CarAnimationTest, AStaysPositiveTiltKeepsTheRightBurstRunning) {
  platform::testing::DeviceFixture fixture;
  platform::gameevents::FloatVariable tilt("DriverInputOnX");
  auto car = SceneObject::Create("Car");
  car->SetActive(false);
  auto sparks = SceneObject::Create("Sparks", car)->AddComponent<ParticleSystem>();
  platform::render::ParticleSystemConfig config;
  config.main.playOnAwake = false;
  // A cycle of 10 seconds is far longer than the few frames run here, so the playback time does
  // not wrap round by itself.
  config.main.duration = 10;
  sparks->Configure(config);
  auto animation = car->AddComponent<CarAnimation>();
  animation->inputX = &tilt;
  animation->damageTiltDraggingVFX = sparks;
  animation->burstInfoRightTilt = {.minCount = 7, .maxCount = 7};
  car->SetActive(true);
  tilt.SetValue(0.2f);
  fixture.Frame();
  fixture.Frame();
  // Read after two frames of positive tilt, so the right burst is already running when the tilt
  // starts to vary.
  const double before = sparks->PlaybackTime();
  for (const float value : {0.6f, 1.0f, 0.1f}) {
    tilt.SetValue(value);
    fixture.Frame();
  }
  EXPECT_GT(sparks->PlaybackTime(), before) << "the cycle is not restarted";
  EXPECT_EQ(sparks->Config().emission.bursts.at(0).minCount, 7);
}

// Something solid at x, on that layer.
platform::Ref<SceneObject> Solid(const char* layer, float x) {
  // The layer's name serves as the object's name too. The layer is looked up by name, so "Wall"
  // has to be configured before this is called.
  auto object = SceneObject::Create(layer);
  object->SetLayer(platform::physics::LayerMask::NameToLayer(layer));
  object->GetTransform().SetPosition({x, 0, 0});
  object->AddComponent<platform::physics::BoxCollider>();
  return object;
}

TEST(OnTriggerVFXEmissionTest, EmitsWhileTheTriggerTouchesTheLayerOnly) {
  platform::testing::DeviceFixture fixture;
  platform::physics::Physics::Configure({{{11, "Wall"}}, {}});
  auto car = SceneObject::Create("Car");
  car->SetActive(false);
  car->AddComponent<platform::physics::Rigidbody>()->isKinematic = true;
  car->AddComponent<platform::physics::BoxCollider>()->isTrigger = true;
  auto emitters = car->AddComponent<OnTriggerVFXEmission>();
  emitters->layerToCheck = "Wall";
  for (const char* name : {"Left", "Right"})
    emitters->sparkPsGos.push_back(SceneObject::Create(name, car)->AddComponent<ParticleSystem>());
  car->SetActive(true);
  // Both emitters have to agree: with one on and one off, neither emitting nor silent holds, and
  // either check fails.
  const auto emitting = [&] {
    return emitters->sparkPsGos[0]->EmissionEnabled() && emitters->sparkPsGos[1]->EmissionEnabled();
  };
  const auto silent = [&] {
    return !emitters->sparkPsGos[0]->EmissionEnabled() && !emitters->sparkPsGos[1]->EmissionEnabled();
  };
  // A frame exactly as long as the fixed time step, so that physics moves on with each call.
  const auto step = [&] { fixture.Frame(fixture.device.GetTime().FixedDeltaTime()); };
  step();
  EXPECT_TRUE(silent()) << "off from the enabling";

  auto other = Solid("Default", 0.5f);
  step();
  EXPECT_TRUE(silent()) << "another layer";
  // Taken away so that the wall is the only solid left to cause the next contact.
  other->SetActive(false);

  auto wall = Solid("Wall", 0.5f);
  step();
  EXPECT_TRUE(emitting());
  wall->GetTransform().SetPosition({10, 0, 0});
  step();
  step();
  EXPECT_TRUE(silent()) << "the contact ended";

  wall->GetTransform().SetPosition({0.5f, 0, 0});
  step();
  ASSERT_TRUE(emitting());
  // The wall still overlaps the car here, so the silence comes from the disabling and not from a
  // contact that ended.
  emitters->SetEnabled(false);
  EXPECT_TRUE(silent()) << "disabled";
}

}  // namespace
