/*
 * Checks what a contact does with the damage carried by the object it meets: the plain unit takes
 * it, the obstacle also records its type and may be protected, and the car only reports it. Most
 * tests call ExecuteDamage directly on a Unit and read the damage from its record. The last one
 * goes through the engine instead, where Strike delivers a real collision, trigger or particle and
 * the unit's three switches decide whether it counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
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
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::Ref;
using platform::SceneObject;

// Stands in for the health of a unit and keeps each amount in order, so a test sees the number of
// hits as well as their size.
class DamageRecord : public platform::Component, public IDamageable {
 public:
  std::vector<int> taken;
  void TakeDamage(int dmg) override { taken.push_back(dmg); }
};

// A unit whose pink hits count half and whose unavoidable ones count whole.
template <class Contact>
struct Unit {
  explicit Unit(bool withSpawner = true) {
    // Inactive until everything is attached, so that the components wake together, with the factor
    // table in place.
    object->SetActive(false);
    record = object->AddComponent<DamageRecord>();
    auto factors = object->AddComponent<DamageFactors>();
    auto asset = std::make_shared<BaseDamageFactorSO>();
    asset->factors = {{DamageType::Pink, 0.5f}};
    asset->OnEnable();
    factors->damageFactorSo = asset;
    // Left out on request, for the case of an obstacle that has no spawner to record the type on.
    if (withSpawner) spawner = object->AddComponent<ExplosionSpawner>();
    contact = object->AddComponent<Contact>();
    object->SetActive(true);
  }
  // The initializer runs before the constructor body, which already needs the object to add
  // components to.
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
  // Pink counts half: 5 * 0.5 = 2.5, cut to 2. The wall carries no DamageInflicter, so it adds no
  // entry, not even a 0.
  unit.contact->ExecuteDamage(*Inflicter({5, DamageType::Pink}));
  unit.contact->ExecuteDamage(*SceneObject::Create("Wall"));
  EXPECT_EQ(unit.record->taken, std::vector<int>{2});
}

TEST(DamageOnCollisionTest, AnObstacleRecordsTheTypeAndItsProtectionStopsOnlyUnavoidableContacts) {
  platform::testing::DeviceFixture fixture;
  Unit<DamageOnObstacleCollision> unit;
  unit.contact->bigObstacleProtectionAgainstPlayer = true;
  // Protection keeps the damage away but the type is still recorded, so the spawner shows
  // Unavoidable although nothing was taken.
  unit.contact->ExecuteDamage(*Inflicter({7, DamageType::Unavoidable}));
  EXPECT_TRUE(unit.record->taken.empty());
  EXPECT_EQ(unit.spawner->LastInflictedDamageType(), DamageType::Unavoidable);
  // A pink hit passes the same protection: 4 * 0.5 = 2.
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
  // The car's damage leaves through this event: 9 * 0.5 = 4.5 is reported as 4, while the record
  // on the same object stays empty.
  unit.contact->OnDamageTakenEvent.Subscribe([&](int damage) { reported.push_back(damage); });
  unit.contact->ExecuteDamage(*Inflicter({9, DamageType::Pink}));
  unit.contact->ExecuteDamage(*SceneObject::Create("Wall"));
  EXPECT_EQ(reported, std::vector<int>{4});
  EXPECT_TRUE(unit.record->taken.empty());
}

enum class ContactKind { Collision, Trigger, Particle };

// The three flags are the unit's switches; counts tells whether the hit is expected to get through
// them.
struct SwitchCase {
  const char* name;
  ContactKind kind;
  bool particle, collision, trigger;
  bool counts;
};

// Brings a 6-point unavoidable hit of the given kind to a unit at the origin, as the engine delivers it.
void Strike(platform::testing::DeviceFixture& fixture, ContactKind kind) {
  auto striker = SceneObject::Create("Striker");
  striker->AddComponent<DamageInflicter>()->damageInfo = {6, DamageType::Unavoidable};
  if (kind == ContactKind::Particle) {
    platform::render::ParticleSystemConfig config;
    config.main.duration = 1;
    config.main.loop = false;
    config.main.startSpeed = 60;
    // With no steady emission, the burst alone supplies the particle.
    config.emission.rateOverTime = 0;
    config.emission.bursts = {{0, 1, 1, 1, 0.01f, 1}};
    config.collision.enabled = true;
    // Starts 5 units behind the target along z; at a speed of 60 the way takes about a twelfth of
    // a second.
    striker->GetTransform().SetPosition({0, 0, -5});
    striker->AddComponent<platform::render::ParticleSystem>()->Configure(config);
  } else {
    // Kinematic, so the striker stays where it is put and overlaps the unit's box instead of being
    // pushed out of it.
    striker->AddComponent<platform::physics::Rigidbody>()->isKinematic = true;
    striker->AddComponent<platform::physics::BoxCollider>()->isTrigger = kind == ContactKind::Trigger;
    striker->GetTransform().SetPosition({0, 0, 0.5f});
  }
  for (int i = 0; i < 30; ++i) fixture.Frame(fixture.device.GetTime().FixedDeltaTime());
}

TEST(DamageOnCollisionTest, EachKindOfContactCountsOnlyWithItsOwnSwitch) {
  // Each kind is tried twice, with only its own switch on and with only the other two on, so a
  // switch wired to the wrong kind fails in both rows.
  const SwitchCase cases[] = {
      {"CollisionOn", ContactKind::Collision, false, true, false, true},
      {"CollisionOthersOn", ContactKind::Collision, true, false, true, false},
      {"TriggerOn", ContactKind::Trigger, false, false, true, true},
      {"TriggerOthersOn", ContactKind::Trigger, true, true, false, false},
      {"ParticleOn", ContactKind::Particle, true, false, false, true},
      {"ParticleOthersOn", ContactKind::Particle, false, true, true, false},
  };
  for (const SwitchCase& row : cases) {
    SCOPED_TRACE(row.name);
    // A new device for each row, so no striker from an earlier row is left at the origin.
    platform::testing::DeviceFixture fixture;
    Unit<DamageOnCollision> unit;
    unit.object->AddComponent<platform::physics::BoxCollider>();
    unit.contact->particle = row.particle;
    unit.contact->collision = row.collision;
    unit.contact->trigger = row.trigger;
    Strike(fixture, row.kind);
    // Exactly one entry of 6: a contact that lasts through many of the 30 frames still deals its
    // damage once.
    EXPECT_EQ(unit.record->taken, row.counts ? std::vector<int>{6} : std::vector<int>{});
  }
}

}  // namespace
