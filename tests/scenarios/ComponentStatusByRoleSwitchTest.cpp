#include <gtest/gtest.h>

#include "app/ui/ComponentStatusByRole.h"
#include "app/ui/RotatingImage.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

// Each device's car carries a part for the shooter only. When the players switch roles in the run, the part
// goes with the shooter's role: on on the new shooter's device, off on the new driver's.
TEST(ComponentStatusByRoleSwitchTest, AShooterOnlyPartFollowsTheRoleSwitch) {
  CombatDuo duo(true);
  platform::Ref<RotatingImage> parts[2];
  for (int device = 0; device < 2; ++device)
    duo.On(device, [&] {
      auto object = platform::SceneObject::Create("ShooterOnly", duo.Car(device)->GetSceneObjectRef());
      object->SetActive(false);
      parts[device] = object->AddComponent<RotatingImage>();
      auto byRole = object->AddComponent<ComponentStatusByRole>();
      byRole->components = {parts[device]};
      byRole->playerStatus = &platform::gameevents::GameEventRegistry::Current().GetVariable<PlayerStatusSo>(
          PlayersManager::LOCAL_ROLE_VARIABLE);
      byRole->enableIfPlayerIs = PlayerRole::Shooting;
      object->SetActive(true);
    });
  const auto enabled = [&](int device) { return duo.On(device, [&] { return parts[device]->Enabled(); }); };
  EXPECT_FALSE(enabled(CombatDuo::DRIVER));
  EXPECT_TRUE(enabled(CombatDuo::SHOOTER));

  duo.SwitchRoles();
  duo.WaitFor([&] { return duo.Drives(CombatDuo::SHOOTER) && !duo.Drives(CombatDuo::DRIVER); }, "the roles swapped",
              10);
  EXPECT_TRUE(enabled(CombatDuo::DRIVER)) << "the first driver now shoots";
  EXPECT_FALSE(enabled(CombatDuo::SHOOTER));
}

}  // namespace
}  // namespace combat::testing
