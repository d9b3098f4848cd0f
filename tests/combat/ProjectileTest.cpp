/*
 * Hands a projectile a handmade collision with a shielded enemy and checks both outcomes: a hit
 * that counts stops it, and one that does not turns it away and plays the shield's ripple.
 * `Target` builds the enemy and `Contact` the collision, which goes straight to `OnCollisionEnter`
 * without any physics step. Either way the projectile must end up inactive, with its flight state
 * reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/BaseDamageFactorSO.h"
#include "combat/DamageFactors.h"
#include "combat/EnemyShield.h"
#include "combat/Projectile.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::Ref;
using platform::SceneObject;

// An enemy whose pink hits count and whose blue ones do not, with a shield child that ripples.
struct Target {
  Target() {
    object->SetTag(Projectile::ENEMY_TAG);
    object->SetActive(false);
    collider = object->AddComponent<platform::physics::BoxCollider>();
    auto factors = object->AddComponent<DamageFactors>();
    auto asset = std::make_shared<BaseDamageFactorSO>();
    asset->factors = {{DamageType::Pink, 1}};
    // The asset is made as a plain shared object here, so `OnEnable` is called by hand, once the
    // factors are filled in.
    asset->OnEnable();
    factors->damageFactorSo = asset;
    auto shieldObject = SceneObject::Create("Shield", object);
    ripple = shieldObject->AddComponent<platform::render::ParticleSystem>();
    auto config = ripple->Config();
    // With this off, a playing ripple can be put down to the bounce and not to the shield waking.
    config.main.playOnAwake = false;
    ripple->Configure(config);
    auto shield = shieldObject->AddComponent<EnemyShield>();
    shield->ps = ripple;
    shield->delayBetweenAnimation = 0;  // the test's clock starts at 0
    object->SetActive(true);
  }
  platform::physics::Collision Contact() const {
    platform::physics::Collision collision;
    collision.collider = collider;
    collision.contacts = {{{0, 0, 1}, {0, 0, -1}}};
    return collision;
  }

  Ref<SceneObject> object = SceneObject::Create("Robot");
  Ref<platform::physics::BoxCollider> collider;
  Ref<platform::render::ParticleSystem> ripple;
};

TEST(ProjectileTest, AHitThatCountsStopsItAndOneThatDoesNotBouncesItOffTheShield) {
  struct Row {
    DamageType type;
    bool stops;
  };
  for (const Row row : {Row{DamageType::Pink, true}, Row{DamageType::Blue, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.type)));
    // Each row gets its own device, declared before the scene objects so that it is destroyed
    // after them.
    platform::testing::DeviceFixture fixture;
    Target target;
    auto object = SceneObject::Create("Bullet");
    object->SetActive(false);
    auto projectile = object->AddComponent<Projectile>();
    projectile->damageInfo = {1, row.type};
    object->SetActive(true);
    fixture.Frame();
    const platform::Vector3 forward = object->GetTransform().Forward();

    projectile->OnCollisionEnter(target.Contact());
    EXPECT_EQ(projectile->Moves(), !row.stops);
    EXPECT_EQ(projectile->DidBounce(), !row.stops);
    EXPECT_EQ(target.ripple->IsPlaying(), !row.stops);
    EXPECT_EQ(object->GetTransform().Forward() == forward, row.stops);
    // A stop leaves the speed at 60 and a bounce lowers it to 20. The last check of the loop wants
    // 60 again, so a bounced projectile does not start its next flight slow.
    EXPECT_EQ(projectile->speed, row.stops ? 60 : 20);
    // These 120 frames leave room for the longer of the two endings, since both rows share the
    // checks that follow.
    for (int i = 0; i < 2 * 60; ++i) fixture.Frame();
    EXPECT_FALSE(object->ActiveSelf()) << "gone after its stop or its shrink";
    EXPECT_FALSE(projectile->DidBounce()) << "cleared for its next flight";
    EXPECT_EQ(projectile->speed, 60);
  }
}

}  // namespace
