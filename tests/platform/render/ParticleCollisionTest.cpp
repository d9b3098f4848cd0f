#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

namespace platform::testing {
namespace {

using physics::BoxCollider;
using physics::LayerMask;
using render::ParticleSystem;
using render::ParticleSystemConfig;

// Notes each particle hit as "<object><-<other object>".
class ParticleJournal : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnParticleCollision(SceneObject& other) override { journal->push_back(Name() + "<-" + other.Name()); }
};

struct WallCase {
  const char* name;
  bool collision;
  bool trigger;
  const char* layer;
  std::string struck;  // the wall the particles are spent on; empty: none
};

// A device with a gun and walls along its line of fire.
struct Range {
  Range() { physics::Physics::Configure({{{8, "Sky"}}, {}}); }

  // Fires `count` particles at 1 unit a frame along +z, at the start of each of two half-second halves.
  Ref<ParticleSystem> Gun(bool collision, int count = 3) {
    ParticleSystemConfig config;
    config.name = "Gun";
    config.main.duration = 1;
    config.main.loop = false;
    config.main.startLifetime = 10;
    config.main.startSpeed = 60;
    config.emission.rateOverTime = 0;
    config.emission.bursts = {{0, count, count, 2, 0.5f, 1}};
    config.collision.enabled = collision;
    config.collision.collidesWith = LayerMask::GetMask({"Default"}).value;
    Engine::BuildScope build(fixture.engine);
    auto object = SceneObject::Create("Gun");
    object->AddComponent<ParticleJournal>()->journal = &journal;
    auto system = object->AddComponent<ParticleSystem>();
    system->Configure(config);
    return system;
  }

  Ref<BoxCollider> Wall(const std::string& name, float z) {
    auto object = SceneObject::Create(name);
    object->GetTransform().SetPosition({0, 0, z});
    object->AddComponent<ParticleJournal>()->journal = &journal;
    return object->AddComponent<BoxCollider>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(1.0 / 60);
  }

  DeviceFixture fixture;
  std::vector<std::string> journal;
};

TEST(ParticleCollisionTest, ParticlesAreSpentOnTheFirstSolidColliderOfTheirLayersAndBothSidesHearItOnceAFrame) {
  const WallCase cases[] = {
      {"SolidWall", true, false, "Default", "Wall"},
      {"TriggerIsFlownThrough", true, true, "Default", "Behind"},
      {"LayerOutsideTheMask", true, false, "Sky", "Behind"},
      {"CollisionOff", false, false, "Default", ""},
  };
  for (const WallCase& row : cases) {
    SCOPED_TRACE(row.name);
    Range range;
    auto gun = range.Gun(row.collision);
    auto wall = range.Wall("Wall", 5);
    wall->isTrigger = row.trigger;
    wall->GetSceneObject().SetLayer(LayerMask::NameToLayer(row.layer));
    range.Wall("Behind", 8);
    range.Frames(20);
    const bool hit = !row.struck.empty();
    const std::vector<std::string> once{row.struck + "<-Gun", "Gun<-" + row.struck};
    EXPECT_EQ(range.journal, hit ? once : std::vector<std::string>{});
    EXPECT_EQ(gun->ParticleCount(), hit ? 0 : 3);
    // The second burst: a later frame's hit is heard again.
    range.Frames(20);
    EXPECT_EQ(range.journal.size(), hit ? 4u : 0u);
  }
}

// Stops the gun at the first hit it hears of, clearing its particles.
class StopOnHit : public Component {
 public:
  Ref<ParticleSystem> gun;
  void OnParticleCollision(SceneObject& /*other*/) override {
    gun->Stop(true, render::ParticleSystemStopBehavior::StopEmittingAndClear);
  }
};

TEST(ParticleCollisionTest, ParticlesBornInsideAColliderLeaveItUnhurtAndAListenerMayStopTheGun) {
  Range range;
  range.Wall("Bunker", 0);
  auto gun = range.Gun(true, 1);
  range.Wall("Target", 5)->GetSceneObject().AddComponent<StopOnHit>()->gun = gun;
  range.Frames(60);
  EXPECT_EQ(range.journal, (std::vector<std::string>{"Target<-Gun", "Gun<-Target"}));
  EXPECT_FALSE(gun->IsPlaying());
}

}  // namespace
}  // namespace platform::testing
