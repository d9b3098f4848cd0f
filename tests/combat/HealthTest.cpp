/*
 * Checks hit points from the threshold actions up to a unit shared by two devices. The first tests
 * run the action helper alone; the HealthDuoTest cases join two simulated devices in one room,
 * create a unit on device 0 and wait until device 1 has it too. Each change is then made on one
 * device and the result is read on both, including how often the death event and the action at
 * zero ran. The last test covers a unit with no room at all.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "combat/EventActionHelper.h"
#include "combat/Health.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/room/NetworkedObject.h"
#include "platform/sim/DuoHarness.h"

namespace {

using platform::Device;
using platform::Ref;

TEST(EventActionHelperTest, EachConditionRunsItsCallsAgainstTheThreshold) {
  struct Row {
    Conditional conditional;
    int value;
    bool runs;
  };
  // The threshold is 2 in each row, and each condition is tried with one value that meets it and
  // one that does not.
  const Row cases[] = {
      {Conditional::Equal, 2, true},
      {Conditional::Equal, 3, false},
      {Conditional::GreaterThan, 3, true},
      {Conditional::GreaterThan, 2, false},
      {Conditional::LesserThan, 1, true},
      {Conditional::LesserThan, 2, false},
      {Conditional::GreaterOrEqualThan, 2, true},
      {Conditional::GreaterOrEqualThan, 1, false},
      {Conditional::LesserOrEqualThan, 2, true},
      {Conditional::LesserOrEqualThan, 3, false},
  };
  for (const Row& row : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.conditional)) + " at " + std::to_string(row.value));
    std::vector<IntEventAction> actions(1);
    actions[0].conditional = row.conditional;
    actions[0].Threshold = 2;
    int runs = 0;
    actions[0].Actions.AddPersistentListener([&] { ++runs; });
    // A second call on the same action, so a met condition must give 2 runs and not stop after the
    // first.
    actions[0].Actions.AddPersistentListener([&] { ++runs; });
    EventActionHelper::ManageIntActions(actions, row.value);
    EXPECT_EQ(runs, row.runs ? 2 : 0);
  }
}

TEST(EventActionHelperTest, AConditionOutOfRangeEndsTheRunThere) {
  std::vector<IntEventAction> actions(3);
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i) {
    actions[i].conditional = Conditional::GreaterOrEqualThan;
    actions[i].Actions.AddPersistentListener([&ran, i] { ran.push_back(i); });
  }
  // One past the last valid condition. The helper throws when it reaches this row, so action 0 has
  // already run and action 2 never does.
  actions[1].conditional = static_cast<Conditional>(5);
  EXPECT_THROW(EventActionHelper::ManageIntActions(actions, 0), std::out_of_range);
  EXPECT_EQ(ran, std::vector<int>{0});
}

// A unit with 5 of 5 hit points, counting on each device its deaths and the runs of a threshold action at 0.
struct Counts {
  int deaths = 0;
  int atZero = 0;
};

// Sits on the unit itself, so each device counts on its own copy.
class CountedUnit : public platform::Component {
 public:
  Counts counts;
};

void InstallUnitScene(Device& device) {
  auto& engine = device.GetEngine();
  engine.RegisterScene("Game",
                       [](platform::Scene&) { platform::SceneObject::Create("Room")->AddComponent<QyrRealtime>(); });
  engine.RegisterTemplate("Unit", [](platform::SceneObject& root) {
    auto counted = root.AddComponent<CountedUnit>();
    auto health = root.AddComponent<Health>();
    health->health = 5;
    health->maxHealth = 5;
    health->events.resize(2);
    health->events[0].conditional = Conditional::LesserOrEqualThan;
    health->events[0].Threshold = 0;
    // The raw pointer stays valid because the counter and the health that holds the callback
    // belong to the same object.
    health->events[0].Actions.AddPersistentListener([counted = counted.Get()] { ++counted->counts.atZero; });
    // A broken row after it: it ends the actions, never the death.
    health->events[1].conditional = static_cast<Conditional>(9);
    health->OnDeathEvent.Subscribe([counted = counted.Get()] { ++counted->counts.deaths; });
  });
}

class HealthDuoTest : public ::testing::Test {
 protected:
  HealthDuoTest() : harness(Config()) {
    // The devices join one after the other; the second starts only when the first is connected.
    for (int i = 0; i < 2; ++i) {
      const Ref<QyrRealtime> room = Room(i);
      harness.On(i, [&](Device&) { room->Connect("ABC234#1.4.2"); });
      harness.StepUntil([&] { return Room(i) && Room(i)->IsConnected(); }, 10, "device joins");
    }
    // Created on device 0 alone. Device 1 gets its copy through the room, which is why unit[1] has
    // to be looked up after a wait.
    harness.On(0, [&](Device&) { unit[0] = QyrRealtime::Instantiate("Unit")->GetComponent<Health>(); });
    harness.StepUntil([&] { return static_cast<bool>(Find(1)); }, 5, "the unit reaches the other device");
    unit[1] = Find(1);
  }

  // Static, because it is called while the harness member is still being built.
  static platform::sim::HarnessConfig Config() {
    platform::sim::HarnessConfig config;
    config.install = InstallUnitScene;
    config.startScene = "Game";
    return config;
  }
  Ref<QyrRealtime> Room(int device) {
    Ref<QyrRealtime> room;
    // The search has to run inside On, which makes that device the current one.
    harness.On(device, [&](Device& d) { room = d.GetEngine().FindObjectOfType<QyrRealtime>(); });
    return room;
  }
  Ref<Health> Find(int device) {
    Ref<Health> found;
    harness.On(device, [&](Device& d) { found = d.GetEngine().FindObjectOfType<Health>(); });
    return found;
  }
  void On(int device, const std::function<void(Health&)>& action) {
    harness.On(device, [&](Device&) { action(*unit[device]); });
    // Gives the change time to reach the other device, so the checks can compare both at once.
    harness.StepFor(0.5);
  }
  Counts CountsOn(int device) { return unit[device]->GetComponent<CountedUnit>()->counts; }
  void ExpectBoth(int health, int deaths, int atZero, const char* when) {
    SCOPED_TRACE(when);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE("device " + std::to_string(i));
      // Both ways of reading the hit points have to agree on each device.
      EXPECT_EQ(unit[i]->GetHealth(), health);
      EXPECT_EQ(unit[i]->currentHealth(), health);
      EXPECT_EQ(CountsOn(i).deaths, deaths);
      EXPECT_EQ(CountsOn(i).atZero, atZero);
    }
  }

  platform::sim::DuoHarness harness;
  Ref<Health> unit[2];
};

TEST_F(HealthDuoTest, OverkillLeavesZeroWithOneDeathOnEachDeviceAndADeadUnitStaysDead) {
  ExpectBoth(5, 0, 0, "the starting hit points are no change");
  // The hit comes from the device that did not create the unit: 5 - 3 = 2. The next one, 2 - 10,
  // has to stop at 0 instead of -8.
  On(1, [](Health& h) { h.TakeDamage(3); });
  ExpectBoth(2, 0, 0, "a hit from the other device");
  On(0, [](Health& h) { h.TakeDamage(10); });
  ExpectBoth(0, 1, 1, "overkill");
  // Three ways to touch a dead unit, from both devices; none may raise a second death or run the
  // action at zero again.
  On(0, [](Health& h) { h.TakeDamage(4); });
  On(1, [](Health& h) { h.Kill(); });
  On(1, [](Health& h) { h.TakeDamage(0); });
  ExpectBoth(0, 1, 1, "hits and a kill on a dead unit");
  harness.On(0, [&](Device& d) {
    EXPECT_TRUE(d.GetLog().Contains(platform::LogType::Error,
                                    "Health::CurrentHealthDidChange : conditional 9 is out of range"));
  });
}

TEST_F(HealthDuoTest, HealStopsAtTheMaximumAndKillEmptiesALivingUnit) {
  // The hit points go 5 - 4 = 1, then 1 + 2 = 3, and 3 + 10 is held at the maximum of 5.
  On(0, [](Health& h) { h.TakeDamage(4); });
  On(1, [](Health& h) { h.Heal(2); });
  ExpectBoth(3, 0, 0, "a heal");
  On(0, [](Health& h) { h.Heal(10); });
  ExpectBoth(5, 0, 0, "a heal above the maximum");
  On(1, [](Health& h) { h.Kill(); });
  ExpectBoth(0, 1, 1, "a kill");
}

TEST(HealthTest, WithoutAModelAHitIsAnErrorAndChangesNothing) {
  platform::testing::DeviceFixture fixture;
  auto health = platform::SceneObject::Create("Unit")->AddComponent<Health>();
  health->health = 3;
  health->TakeDamage(1);
  // With no model the value read is the health field set above, and the hit leaves it at 3.
  EXPECT_EQ(health->currentHealth(), 3);
  EXPECT_TRUE(
      fixture.device.GetLog().Contains(platform::LogType::Error, "Health::TakeDamage : realtime model is null"));
}

}  // namespace
