#include <gtest/gtest.h>

#include "app/common/PlayerRole.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/gameevents/GameVariable.h"

namespace platform::gameevents {
namespace {

class GameVariableTest : public ::testing::Test {
 protected:
  platform::testing::DeviceFixture fixture;
  GameEventRegistry& registry = GameEventRegistry::Current();
};

TEST_F(GameVariableTest, ChangeEventsFireOnlyForNewValues) {
  auto& tilt = registry.GetVariable<FloatVariable>("inputXDriver");
  int changes = 0;
  tilt.OnValueChanged.Subscribe([&] { ++changes; });
  tilt.SetValue(0.5f);
  tilt.SetValue(0.5f);
  tilt.SetValue(-0.25f);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(tilt.Value(), -0.25f);
  EXPECT_EQ(tilt.ToText(), "-0.25");
  EXPECT_EQ(&registry.GetVariable<FloatVariable>("inputXDriver"), &tilt);
}

TEST_F(GameVariableTest, RoleVariableStoresSilentlyWhenNotBroadcasting) {
  auto& role = registry.GetVariable<Variable<PlayerRole>>("PlayerStatusSo");
  int changes = 0;
  role.OnValueChanged.Subscribe([&] { ++changes; });
  role.SetValue(PlayerRole::Driving);
  EXPECT_EQ(role.ToText(), "Driving");
  role.SetBroadcast(false);
  role.SetValue(PlayerRole::Shooting);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(role.ChangeCount(), 2);
  EXPECT_EQ(role.Value(), PlayerRole::Shooting);
}

TEST_F(GameVariableTest, ValueTextsAreInvariant) {
  EXPECT_EQ(ValueText(true), "True");
  EXPECT_EQ(ValueText(1.5f), "1.5");
  EXPECT_EQ(ValueText(Color(1, 0, 0.5f, 1)), "RGBA(1, 0, 0.5, 1)");
}

TEST_F(GameVariableTest, ANameHeldByAnotherTypeIsATypedError) {
  registry.GetVariable<BoolVariable>("resuming");
  EXPECT_THROW(registry.GetVariable<IntVariable>("resuming"), GameVariableTypeError);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "'resuming' exists with another type"));
  EXPECT_NE(registry.FindVariable("resuming"), nullptr);
  EXPECT_EQ(registry.VariableNames(), std::vector<std::string>{"resuming"});
}

}  // namespace
}  // namespace platform::gameevents
