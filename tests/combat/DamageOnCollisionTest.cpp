#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/BaseDamageFactorSO.h"
#include "combat/DamageFactors.h"
#include "combat/DamageInflicter.h"
#include "combat/DamageOnCollision.h"
#include "combat/DamageOnObstacleCollision.h"
#include "combat/ExplosionSpawner.h"
#include "combat/PlayerDamageOnCollision.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

namespace {

using platform::Ref;
using platform::SceneObject;

class DamageRecord : public platform::Component, public IDamageable {
 public:
  std::vector<int> taken;
  void TakeDamage(int dmg) override { taken.push_back(dmg); }
};

// A unit whose pink hits count half and whose unavoidable ones count whole.
template <class Contact>
struct Unit {
  explicit Unit(bool withSpawner = true) {
    object->SetActive(false);
    record = object->AddComponent<DamageRecord>();
    auto factors = object->AddComponent<DamageFactors>();
    auto asset = std::make_shared<BaseDamageFactorSO>();
    asset->factors = {{DamageType::Pink, 0.5f}};
    asset->OnEnable();
    factors->damageFactorSo = asset;
    if (withSpawner) spawner = object->AddComponent<ExplosionSpawner>();
    contact = object->AddComponent<Contact>();
    object->SetActive(true);
  }
  Ref<SceneObject> object = SceneObject::Create("Unit");
  Ref<DamageRecord> record;
  Ref<ExplosionSpawner> spawner;
  Ref<Contact> contact;
};

Ref<SceneObject> Inflicter(DamageInfo info) {
  auto object = SceneObject::Create("Bullet");
  object->AddComponent<DamageInflicter>()->damageInfo = info;
  return object;
}

TEST(DamageOnCollisionTest, AContactDealsTheFactoredDamageOfWhatCarriesDamage) {
  platform::testing::DeviceFixture fixture;
  Unit<DamageOnCollision> unit;
  unit.contact->ExecuteDamage(*Inflicter({5, DamageType::Pink}));
  unit.contact->ExecuteDamage(*SceneObject::Create("Wall"));
  EXPECT_EQ(unit.record->taken, std::vector<int>{2});
}

TEST(DamageOnCollisionTest, AnObstacleRecordsTheTypeAndItsProtectionStopsOnlyUnavoidableContacts) {
  platform::testing::DeviceFixture fixture;
  Unit<DamageOnObstacleCollision> unit;
  unit.contact->bigObstacleProtectionAgainstPlayer = true;
  unit.contact->ExecuteDamage(*Inflicter({7, DamageType::Unavoidable}));
  EXPECT_TRUE(unit.record->taken.empty());
  EXPECT_EQ(unit.spawner->LastInflictedDamageType(), DamageType::Unavoidable);
  unit.contact->ExecuteDamage(*Inflicter({4, DamageType::Pink}));
  EXPECT_EQ(unit.record->taken, std::vector<int>{2});
  EXPECT_EQ(unit.spawner->LastInflictedDamageType(), DamageType::Pink);
  unit.contact->bigObstacleProtectionAgainstPlayer = false;
  unit.contact->ExecuteDamage(*Inflicter({7, DamageType::Unavoidable}));
  EXPECT_EQ(unit.record->taken, (std::vector<int>{2, 7}));
}

TEST(DamageOnCollisionTest, AnObstacleWithoutExplosionSpawnerTakesNoDamageAndSaysWhy) {
  platform::testing::DeviceFixture fixture;
  Unit<DamageOnObstacleCollision> unit(false);
  unit.contact->ExecuteDamage(*Inflicter({4, DamageType::Pink}));
  EXPECT_TRUE(unit.record->taken.empty());
  EXPECT_TRUE(fixture.device.GetLog().Contains(
      platform::LogType::Error, "DamageOnObstacleCollision::ExecuteDamage : no ExplosionSpawner on Unit"));
}

TEST(DamageOnCollisionTest, TheCarReportsTheFactoredDamageAndAppliesNone) {
  platform::testing::DeviceFixture fixture;
  Unit<PlayerDamageOnCollision> unit;
  std::vector<int> reported;
  unit.contact->OnDamageTakenEvent.Subscribe([&](int damage) { reported.push_back(damage); });
  unit.contact->ExecuteDamage(*Inflicter({9, DamageType::Pink}));
  unit.contact->ExecuteDamage(*SceneObject::Create("Wall"));
  EXPECT_EQ(reported, std::vector<int>{4});
  EXPECT_TRUE(unit.record->taken.empty());
}

}  // namespace
