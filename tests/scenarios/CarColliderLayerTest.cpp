/*
 * Checks that the car's object sits on the physics layer of the local player's role, so that the
 * same car has different layers on the two devices, and that it follows each role switch.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/LayerMask.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

std::string CarLayer(CombatDuo& duo, int device) {
  return duo.On(device,
                [&] { return platform::physics::LayerMask::LayerToName(duo.Car(device)->GetSceneObject().Layer()); });
}

TEST(CarColliderLayerTest, TheCarsColliderIsOnTheLocalRolesLayerOnEachDeviceAndFollowsEverySwitch) {
  CombatDuo duo(true);
  EXPECT_EQ(CarLayer(duo, CombatDuo::DRIVER), "PlayerDriving");
  EXPECT_EQ(CarLayer(duo, CombatDuo::SHOOTER), "PlayerShooting");

  // The constants keep naming the devices by their first role, so the DRIVER device must now
  // report PlayerShooting.
  duo.SwitchRoles();
  duo.StepFor(0.5);
  EXPECT_EQ(CarLayer(duo, CombatDuo::DRIVER), "PlayerShooting");
  EXPECT_EQ(CarLayer(duo, CombatDuo::SHOOTER), "PlayerDriving");

  duo.SwitchRoles();
  duo.StepFor(0.5);
  EXPECT_EQ(CarLayer(duo, CombatDuo::DRIVER), "PlayerDriving");
  EXPECT_EQ(CarLayer(duo, CombatDuo::SHOOTER), "PlayerShooting");
  for (int device = 0; device < 2; ++device) EXPECT_EQ(duo.Errors(device, "physics.json"), 0);
}

}  // namespace
}  // namespace combat::testing
