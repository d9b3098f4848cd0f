/*
 * Checks how a damage table turns a hit into whole hit points, and how the player's variant
 * replaces the gate factors by role and colour. Asset builds a table from rows and Unit wakes an
 * object that uses it; the tests then ask that unit for the factored damage directly, with no
 * physics involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/BaseDamageFactorSO.h"
#include "combat/DamageFactors.h"
#include "combat/PlayerDamageFactors.h"
#include "online/PlayersManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"

namespace {

std::shared_ptr<BaseDamageFactorSO> Asset(std::vector<DamageFactor> rows) {
  auto asset = std::make_shared<BaseDamageFactorSO>();
  asset->factors = std::move(rows);
  // Called by hand once the rows are in, as the asset is made here by plain make_shared.
  asset->OnEnable();
  return asset;
}

template <class T = DamageFactors>
platform::Ref<T> Unit(std::shared_ptr<const BaseDamageFactorSO> asset) {
  auto object = platform::SceneObject::Create("Unit");
  // Kept inactive while the component is added, so that it wakes with its asset already assigned.
  // On an active object it would wake inside AddComponent, before the asset is there.
  object->SetActive(false);
  auto factors = object->AddComponent<T>();
  factors->damageFactorSo = std::move(asset);
  object->SetActive(true);
  return factors;
}

TEST(DamageFactorsTest, TheTableTurnsAContactIntoWholeHitPoints) {
  platform::testing::DeviceFixture fixture;
  struct Row {
    const char* what;
    std::vector<DamageFactor> rows;
    DamageInfo hit;
    int expected;
  };
  // Damage times factor, cut toward zero: 3 * 0.5 = 1.5 gives 1, and 3 * -0.5 = -1.5 gives -1
  // rather than -2.
  const Row cases[] = {
      {"no rows: a typed hit deals nothing", {}, {10, DamageType::Blue}, 0},
      {"no rows: a gate deals nothing", {}, {10, DamageType::PinkGate}, 0},
      {"no rows: unavoidable deals it whole", {}, {10, DamageType::Unavoidable}, 10},
      {"a row cannot lower unavoidable", {{DamageType::Unavoidable, 0}}, {4, DamageType::Unavoidable}, 4},
      {"the later row of a type wins", {{DamageType::Pink, 2}, {DamageType::Pink, 0.5f}}, {4, DamageType::Pink}, 2},
      {"other types keep 0", {{DamageType::Pink, 2}}, {4, DamageType::Blue}, 0},
      {"truncation toward zero", {{DamageType::Enemies, 0.5f}}, {3, DamageType::Enemies}, 1},
      {"truncation toward zero below 0", {{DamageType::Enemies, -0.5f}}, {3, DamageType::Enemies}, -1},
  };
  for (const Row& row : cases) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Unit(Asset(row.rows))->FactoredDamage(row.hit), row.expected);
  }
}

TEST(DamageFactorsTest, AUnitKeepsTheTableItWokeWithUntilItTakesItsNewAsset) {
  platform::testing::DeviceFixture fixture;
  auto factors = Unit(Asset({{DamageType::Obstacle, 1}}));
  // Swapping the asset alone changes nothing: 2 * 1 is still 2. Only SetNewDamageFactor takes up
  // the new row, for 2 * 3 = 6.
  factors->damageFactorSo = Asset({{DamageType::Obstacle, 3}});
  EXPECT_EQ(factors->FactoredDamage({2, DamageType::Obstacle}), 2);
  factors->SetNewDamageFactor();
  EXPECT_EQ(factors->FactoredDamage({2, DamageType::Obstacle}), 6);
}

TEST(DamageFactorsTest, TheDriverPassesItsOwnColoursGatesAndTheShooterKeepsTheAssets) {
  struct Row {
    PlayerRole role;
    PlayerColor color;
    int blueGate;
    int pinkGate;
  };
  // A driver takes 1 from the gate of the other colour and 0 from its own; an undefined colour
  // counts as pink.
  const Row cases[] = {
      {PlayerRole::Driving, PlayerColor::Pink, 1, 0},      {PlayerRole::Driving, PlayerColor::Blue, 0, 1},
      {PlayerRole::Driving, PlayerColor::Undefined, 1, 0}, {PlayerRole::Shooting, PlayerColor::Pink, 5, 5},
      {PlayerRole::Shooting, PlayerColor::Blue, 5, 5},
  };
  for (const Row& row : cases) {
    SCOPED_TRACE(platform::EnumToString(row.role) + " " + platform::EnumToString(row.color));
    platform::testing::DeviceFixture fixture;
    // Role and colour are set before the unit wakes and runs its first frame.
    PlayersManager::Instance().SetLocalPlayerRole(row.role, "test");
    PlayersManager::Instance().SetLocalPlayerColor(row.color);
    // The 5 differs from both 0 and 1, so each result tells whether the asset's factor or the
    // driver's own was used.
    auto factors = Unit<PlayerDamageFactors>(Asset({{DamageType::BlueGate, 5}, {DamageType::PinkGate, 5}}));
    fixture.Frame();
    EXPECT_EQ(factors->FactoredDamage({1, DamageType::BlueGate}), row.blueGate);
    EXPECT_EQ(factors->FactoredDamage({1, DamageType::PinkGate}), row.pinkGate);
  }
}

}  // namespace
