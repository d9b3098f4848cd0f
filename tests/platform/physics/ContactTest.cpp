/*
 * Runs physics steps on a simulated device and compares, entry by entry, which contact callbacks
 * reached which object. Most scenes consist of boxes that carry a journal component; the journals
 * share one list in the fixture, so the order across objects is checked too. Contacts are worked
 * out while a frame runs, so a scene is built first and then stepped. Movement and settings are
 * checked through transforms, exceptions and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/NavigationAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::testing {
namespace {

using physics::BoxCollider;
using physics::Collider;
using physics::Collision;
using physics::Rigidbody;

// Notes every contact callback as "<object>.<callback>:<other object>".
class ContactJournal : public Component {
 public:
  // Points to the fixture's list and must be set before the first step, because Note writes
  // through it directly.
  std::vector<std::string>* journal = nullptr;
  // Filled on enter only, for tests that look at contact points and normals.
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    collisions.push_back(collision);
    Note("CollisionEnter", *collision.collider.Get());
  }
  void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", *collision.collider.Get()); }

 private:
  // A car meeting a coin is noted as "Car.TriggerEnter:Coin" by the car's journal, and the other
  // way round by the coin's.
  void Note(const char* callback, Collider& other) { journal->push_back(Name() + "." + callback + ":" + other.Name()); }
};

// None adds no Rigidbody at all; the other two add one and differ in its isKinematic flag.
enum class Body { None, Kinematic, Moving };

class ContactTest : public ::testing::Test {
 protected:
  ContactTest() {
    // Names three layers and lists one pair that must not touch. The device fixture is a member,
    // so it already exists when this body runs.
    physics::Physics::Configure({{{8, "PlayerDriving"}, {9, "PlayerShooting"}, {10, "PlayerProjectiles"}},
                                 {{"PlayerDriving", "PlayerProjectiles"}}});
  }

  // Builds an object with journal, optional body and box collider. The default size of 1 makes two
  // boxes touch when their centres are at most 1 apart along an axis.
  Ref<BoxCollider> Box(const std::string& name, Vector3 position, Body body = Body::None, bool trigger = false,
                       Vector3 size = {1, 1, 1}) {
    auto object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<ContactJournal>()->journal = &journal;
    if (body != Body::None) object->AddComponent<Rigidbody>()->isKinematic = body == Body::Kinematic;
    auto box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }

  // Each frame lasts exactly one fixed time step, so one frame means one round of contact
  // callbacks.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) fixture.Frame(fixture.device.GetTime().FixedDeltaTime());
  }

  DeviceFixture fixture;
  std::vector<std::string> journal;
};

// One row of the table: how A and B are set up, and the journal expected after they overlap and B
// is switched off.
struct PairCase {
  const char* name;
  Body firstBody;
  bool firstTrigger;
  const char* firstLayer;
  Body secondBody;
  bool secondTrigger;
  const char* secondLayer;
  std::vector<std::string> expected;
};

class ContactPairTest : public ContactTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairTest, CallbacksReachBothObjects) {
  const PairCase& row = GetParam();
  auto first = Box("A", {0, 0, 0}, row.firstBody, row.firstTrigger);
  // Centres 0.5 apart with boxes 1 wide, so the two overlap from the first step.
  auto second = Box("B", {0.5f, 0, 0}, row.secondBody, row.secondTrigger);
  // Layers are changed before the first step, in time for the layer matrix to exclude the pair.
  first->GetSceneObject().SetLayer(physics::LayerMask::NameToLayer(row.firstLayer));
  second->GetSceneObject().SetLayer(physics::LayerMask::NameToLayer(row.secondLayer));
  Step();
  // B is inactive by the time the exit is reported, so only A hears it. That is why the expected
  // lists hold two enters but one exit.
  second->GetSceneObject().SetActive(false);
  Step();
  EXPECT_EQ(journal, row.expected);
}

const std::vector<std::string> TRIGGER{"A.TriggerEnter:B", "B.TriggerEnter:A", "A.TriggerExit:B"};
const std::vector<std::string> SOLID{"A.CollisionEnter:B", "B.CollisionEnter:A", "A.CollisionExit:B"};

// The rows show that a contact needs a body on at least one side, that a trigger on either side
// turns it into a trigger contact, and that an excluded layer pair stays silent whichever object
// comes first.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactPairTest,
    ::testing::Values(
        PairCase{"KinematicIntoTrigger", Body::Kinematic, false, "PlayerDriving", Body::None, true, "Default", TRIGGER},
        PairCase{"TriggerOnTheBody", Body::Kinematic, true, "PlayerDriving", Body::None, false, "Default", TRIGGER},
        PairCase{"MovingSolids", Body::Moving, false, "PlayerProjectiles", Body::None, false, "Default", SOLID},
        PairCase{"TwoBodies", Body::Moving, false, "PlayerShooting", Body::Kinematic, false, "PlayerProjectiles",
                 SOLID},
        PairCase{"NoBodyNoContact", Body::None, true, "Default", Body::None, false, "Default", {}},
        PairCase{"MatrixExcludesThePair",
                 Body::Kinematic,
                 true,
                 "PlayerDriving",
                 Body::Moving,
                 false,
                 "PlayerProjectiles",
                 {}},
        PairCase{"MatrixExcludesTheOtherWay",
                 Body::Moving,
                 false,
                 "PlayerProjectiles",
                 Body::None,
                 true,
                 "PlayerDriving",
                 {}}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(ContactTest, KinematicBodyThroughATriggerEntersStaysEachStepAndExitsOnce) {
  auto car = Box("Car", {-3, 0, 0}, Body::Kinematic);
  Box("Coin", {0, 0, 0}, Body::None, true);
  // Twelve moves of 0.5 take the car from -3 to 3, right through the coin and clear of it again.
  for (int i = 0; i < 12; ++i) {
    car->GetTransform().TranslateWorld({0.5f, 0, 0});
    Step();
  }
  // Touching from x = -1 to x = 1: five steps at -1, -0.5, 0, 0.5, 1.
  std::vector<std::string> expected{"Car.TriggerEnter:Coin", "Coin.TriggerEnter:Car"};
  // The first of the five touching steps is the Enter, which leaves four with Stay; the step at
  // 1.5 brings the Exit.
  for (int i = 0; i < 4; ++i) {
    expected.push_back("Car.TriggerStay:Coin");
    expected.push_back("Coin.TriggerStay:Car");
  }
  expected.push_back("Car.TriggerExit:Coin");
  expected.push_back("Coin.TriggerExit:Car");
  EXPECT_EQ(journal, expected);
}

TEST_F(ContactTest, CallbacksReachTheBodysObjectWhenTheColliderIsOnAChild) {
  auto car = SceneObject::Create("Car");
  car->AddComponent<ContactJournal>()->journal = &journal;
  car->AddComponent<Rigidbody>()->isKinematic = true;
  // The colliders sit on this child while the body is on its parent, so both objects are told
  // about a contact.
  auto hull = SceneObject::Create("Hull", car);
  hull->AddComponent<ContactJournal>()->journal = &journal;
  hull->AddComponent<BoxCollider>();
  hull->AddComponent<BoxCollider>()->center = {0.2f, 0, 0};  // same body: never a contact with itself
  Box("Coin", {0, 0, 0}, Body::None, true);
  Step();
  // Each of the two hull colliders forms its own contact with the coin. Each contact reports to
  // the collider's object, then the body's object, then the coin, which gives the same three
  // entries twice.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Hull.TriggerEnter:Coin", "Car.TriggerEnter:Coin", "Coin.TriggerEnter:Hull",
                                      "Hull.TriggerEnter:Coin", "Car.TriggerEnter:Coin", "Coin.TriggerEnter:Hull"}));
}

TEST_F(ContactTest, AProjectileCrossingAColliderWithinOneStepStillHitsIt) {
  auto wall = Box("Wall", {0, 0, 5}, Body::None, false, {4, 4, 0.2f});
  auto shot = SceneObject::Create("Shot");
  shot->AddComponent<ContactJournal>()->journal = &journal;
  auto body = shot->AddComponent<Rigidbody>();
  shot->AddComponent<physics::SphereCollider>()->radius = 0.1f;
  float step = fixture.device.GetTime().FixedDeltaTime();
  // Dividing by the step length turns the wanted distance per step into a velocity per second.
  body->SetVelocity(Vector3(3, 0, 12) / step);  // 12 units a step through a wall 0.2 thick
  Step();
  ASSERT_EQ(journal, (std::vector<std::string>{"Wall.CollisionEnter:Shot", "Shot.CollisionEnter:Wall"}));
  EXPECT_NEAR(shot->GetTransform().Position().z, 12, 1e-3) << "no collision response";
  auto& hit = shot->GetComponent<ContactJournal>()->collisions.front();
  ASSERT_EQ(hit.contacts.size(), 1u);
  // The wall is 0.2 thick around z = 5, so its near face is at 4.9.
  EXPECT_NEAR(hit.contacts[0].point.z, 4.9f, 1e-3);
  // The sphere touches when its centre is at 4.9 - 0.1 = 4.8, which is 0.4 of the 12 units
  // travelled; 0.4 of 3 sideways gives 1.2.
  EXPECT_NEAR(hit.contacts[0].point.x, 1.2f, 1e-3) << "where the sphere first met the wall";
  // The normal points from the other collider towards the receiver, so the wall's own record has
  // the opposite sign.
  EXPECT_TRUE(hit.contacts[0].normal == Vector3(0, 0, -1));
  EXPECT_TRUE(hit.collider == wall);
  EXPECT_TRUE(wall->GetComponent<ContactJournal>()->collisions.front().contacts[0].normal == Vector3(0, 0, 1));
  // The shot flies on and is beyond the wall for this whole step, so the contact ends.
  Step();
  EXPECT_EQ(journal.back(), "Shot.CollisionExit:Wall");
}

// Destroys its own object on the first contact.
class DestroyOnContact : public Component {
 public:
  // Destruction takes effect at the end of the frame, so the object can still receive callbacks
  // from later steps of the same frame.
  void OnTriggerEnter(Collider&) override { Destroy(GetSceneObjectRef()); }
};

TEST_F(ContactTest, AnObjectDestroyedInAContactTakesContactsUntilItsFrameEndsAndNoneAfter) {
  auto robot = Box("Robot", {0, 0, 0}, Body::Kinematic);
  auto laser = Box("Laser", {0, 0, 0}, Body::None, true);
  laser->GetSceneObject().AddComponent<DestroyOnContact>();
  // Three fixed steps in one slow frame.
  fixture.Frame(fixture.device.GetTime().FixedDeltaTime() * 3.5);
  // The extra half step in 3.5 keeps rounding from costing the third step or adding a fourth.
  // Three steps give one Enter pair and two Stay pairs, although the laser asked for its
  // destruction in the first.
  EXPECT_EQ(journal, (std::vector<std::string>{"Robot.TriggerEnter:Laser", "Laser.TriggerEnter:Robot",
                                               "Robot.TriggerStay:Laser", "Laser.TriggerStay:Robot",
                                               "Robot.TriggerStay:Laser", "Laser.TriggerStay:Robot"}));
  journal.clear();
  // The second step shows that the exit is not repeated.
  Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Robot.TriggerExit:Laser"})) << "only the survivor hears it go";
}

TEST_F(ContactTest, ADisabledColliderLeavesWithAnExitAndComesBackWithAnEnter) {
  auto car = Box("Car", {0, 0, 0}, Body::Kinematic);
  Box("Gate", {0, 0, 0}, Body::None, true);
  Step();
  journal.clear();
  // Only the collider is switched off. The car itself stays active, so unlike a deactivated object
  // it still hears its own exit.
  car->SetEnabled(false);
  Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Car.TriggerExit:Gate", "Gate.TriggerExit:Car"}));
  journal.clear();
  car->SetEnabled(true);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Car.TriggerEnter:Gate", "Gate.TriggerEnter:Car"}));
}

TEST_F(ContactTest, AThrowingReceiverIsLoggedAndTheOthersStillHearIt) {
  class Throws : public Component {
    // Private here but still called, since access is checked on the base class through which the
    // engine calls it.
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken on purpose"); }
  };
  auto car = Box("Car", {0, 0, 0}, Body::Kinematic);
  // Sits beside the journal on the car; its exception must cost neither the car's journal nor the
  // coin its callback.
  car->GetSceneObject().AddComponent<Throws>();
  Box("Coin", {0, 0, 0}, Body::None, true);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Car.TriggerEnter:Coin", "Coin.TriggerEnter:Car"}));
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Exception), 1);
}

TEST_F(ContactTest, MovingBodiesAdvanceByTheirVelocitiesAndKinematicOnesStay) {
  auto shot = SceneObject::Create("Shot");
  auto body = shot->AddComponent<Rigidbody>();
  body->SetVelocity({0, 0, 10});
  // Half a turn per second for half a second gives the 90 degrees checked below; 10 units per
  // second gives 5.
  body->SetAngularVelocity({0, math::PI, 0});
  auto car = SceneObject::Create("Car");
  auto carBody = car->AddComponent<Rigidbody>();
  carBody->isKinematic = true;
  carBody->SetVelocity({0, 0, 10});
  float step = fixture.device.GetTime().FixedDeltaTime();
  // Rounded to the nearest whole number, because the float division may land just below it and a
  // plain cast would lose a step. A step of 0.02 would give 25.
  int steps = static_cast<int>(std::lround(0.5f / step));
  Step(steps);
  EXPECT_NEAR(shot->GetTransform().Position().z, 5, 1e-3);
  EXPECT_NEAR(shot->GetTransform().EulerAngles().y, 90, 1e-2);
  EXPECT_TRUE(car->GetTransform().Position() == Vector3::Zero());
  // A kinematic body keeps the velocity it was given but is not moved by it.
  EXPECT_TRUE(carBody->Velocity() == Vector3(0, 0, 10));
}

TEST_F(ContactTest, SettingsAreValidatedAndUnknownLayersLoggedOnceByName) {
  using physics::PhysicsSettings;
  // 32 is out of range as a layer number. Further down, a number with two names and a name with
  // two numbers are refused as well.
  EXPECT_THROW(physics::Physics::Configure(PhysicsSettings{{{32, "Far"}}, {}}), std::invalid_argument);
  EXPECT_THROW(physics::Physics::Configure(PhysicsSettings{{{11, ""}}, {}}), std::invalid_argument);
  EXPECT_THROW(physics::Physics::Configure(PhysicsSettings{{{11, "X"}, {11, "Y"}}, {}}), std::invalid_argument);
  EXPECT_THROW(physics::Physics::Configure(PhysicsSettings{{{11, "X"}, {12, "X"}}, {}}), std::invalid_argument);
  EXPECT_THROW(physics::Physics::Configure(PhysicsSettings{{}, {{"", "PlayerDriving"}}}), std::invalid_argument);
  EXPECT_TRUE(physics::Physics::GetIgnoreLayerCollision(8, 10)) << "a refused set leaves the matrix alone";

  // An unknown layer name is no error: it is warned about once, although it occurs in two pairs.
  // "PlayerShooting" causes no warning, so the names from the constructor are still known.
  physics::Physics::Configure(PhysicsSettings{{}, {{"PlayerShooting", "Nowhere"}, {"Nowhere", "PlayerDriving"}}});
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 1);
  // An accepted set replaces the earlier pairs, so the exclusion of 8 and 10 is gone.
  EXPECT_FALSE(physics::Physics::GetIgnoreLayerCollision(8, 10));
  EXPECT_FALSE(physics::Physics::GetIgnoreLayerCollision(9, 9));
}

TEST_F(ContactTest, ANavigationAgentMovesByItsVelocityUntilItIsZero) {
  auto boss = SceneObject::Create("Boss");
  auto agent = boss->AddComponent<physics::NavigationAgent>();
  // Two frames of 0.5 seconds at 2 units per second move the boss by 2, without a Rigidbody.
  agent->velocity = {2, 0, 0};
  fixture.Frame(0.5);
  fixture.Frame(0.5);
  EXPECT_NEAR(boss->GetTransform().Position().x, 2, 1e-4);
  agent->velocity = Vector3::Zero();
  fixture.Frame(0.5);
  EXPECT_NEAR(boss->GetTransform().Position().x, 2, 1e-4);
}

}  // namespace
}  // namespace platform::testing
