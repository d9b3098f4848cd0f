#include <gtest/gtest.h>

#include <string>

#include "combat/DecorGenerator.h"
#include "combat/OnFloatVariableThresholdVFX.h"
#include "combat/ScaleEnemiesToRole.h"
#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::gameevents::IntVariable;

struct ThresholdFixture {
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
  const Row cases[] = {
      {3, 10, 33}, {7, 10, 100}, {5, 10, 50}, {10, 10, 100}, {0, 10, -1}, {4, 0, -1}, {11, 10, -1},
  };
  for (const Row& row : cases) {
    SCOPED_TRACE(std::to_string(row.value) + " of " + std::to_string(row.max));
    ThresholdFixture f(ComparisonType::Percentage, {ComparisonOperator::Equal, row.compared});
    EXPECT_EQ(f.Emits(row.value, row.max), row.compared >= 0);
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
  EXPECT_TRUE(f.Emits(3, 0));
  EXPECT_FALSE(f.Emits(1, 0)) << "both hold: the disable pair comes last";
  EXPECT_FALSE(f.Emits(4, 0));
}

TEST(OnFloatVariableThresholdVFXTest, ABadOperatorOrTypeIsAnErrorAndTheChangeHasNoEffect) {
  {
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

struct RoleScaleFixture {
  explicit RoleScaleFixture(PlayerRole role) {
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
  EXPECT_NEAR(f.Scale(), 0.83f, 0.02f);
  platform::CurrentTime().SetTimeScale(1);
  f.RunFor(0.6);
  EXPECT_FLOAT_EQ(f.Scale(), 0.66f);
  EXPECT_FALSE(f.scaler->IsInTransition());
}

TEST(ScaleEnemiesToRoleTest, TheShooterAtFullSizeStartsNoTransitionAndGrowsBackAfterASwitch) {
  RoleScaleFixture f(PlayerRole::Shooting);
  EXPECT_FALSE(f.scaler->IsInTransition());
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
  generator->ShowDecor();
  EXPECT_FALSE(generator->InstancedDecor());
  generator->InstanciateDecor();
  generator->InstanciateDecor();
  ASSERT_EQ(generator->GetSceneObject().Children().size(), 1u);
  auto decor = generator->InstancedDecor();
  EXPECT_FALSE(decor->ActiveSelf());
  EXPECT_EQ(decor->GetTransform().Position(), platform::Vector3(0, -8, 0));
  generator->ShowDecor();
  EXPECT_TRUE(decor->ActiveSelf());
}

}  // namespace
