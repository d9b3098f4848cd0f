/*
 * Follows an impulse from its source to the ShakeOffset of virtual cameras that carry an
 * ImpulseListener. The fixture sets up one source, one camera with a listener and one without, all
 * on the same device. Tests raise an impulse, step frames to move its age on, and read the
 * offsets; one goes further and checks the main camera that a CameraBrain moves. The last two work
 * on the definition itself: its offset as a function of time, and the values it refuses.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/ImpulseListener.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Camera.h"

namespace platform::testing {
namespace {

using camerarig::ImpulseDefinition;
using camerarig::ImpulseListener;
using camerarig::ImpulseSource;
using camerarig::VirtualCamera;

// What a game derives, carrying its own settings beside the definition.
class MutableShake : public ImpulseSource {
 public:
  bool muted = false;
  void Shake() {
    // The flag is looked at only here; a direct GenerateImpulse call on the source goes past it.
    if (!muted) GenerateImpulse();
  }
};

class ImpulseTest : public ::testing::Test {
 protected:
  ImpulseTest() {
    ImpulseDefinition definition;
    // The decay has to fit into the duration, or SetDefinition would throw.
    definition.impulseDuration = 0.5f;
    definition.decayTime = 0.2f;
    definition.defaultVelocity = {0, 0.4f, 0};
    source = SceneObject::Create("Shaker")->AddComponent<MutableShake>();
    source->SetDefinition(definition);
    listening = SceneObject::Create("Shooter")->AddComponent<VirtualCamera>();
    listening->GetSceneObject().AddComponent<ImpulseListener>();
    deaf = SceneObject::Create("Driver")->AddComponent<VirtualCamera>();
  }

  DeviceFixture fixture;
  Ref<MutableShake> source;
  Ref<VirtualCamera> listening;
  Ref<VirtualCamera> deaf;
};

TEST_F(ImpulseTest, ImpulseShakesOnlyListeningCamerasAndEndsWithItsDuration) {
  source->Shake();
  bool shook = false;
  // 29 frames are about 0.483 s, so the impulse is still running in each of them.
  for (int i = 0; i < 29; ++i) {  // under 0.5 s
    fixture.Frame();
    Vector3 offset = listening->ShakeOffset();
    // One frame with an offset is enough, since a shake may pass through zero in between.
    shook = shook || offset.SqrMagnitude() > 0;
    EXPECT_EQ(offset.x, 0) << "along the velocity only";
    EXPECT_LE(std::abs(offset.y), 0.4f);
    EXPECT_TRUE(deaf->ShakeOffset().ExactlyEquals(Vector3::Zero()));
  }
  EXPECT_TRUE(shook);
  // Brings the age to about 0.503 s, just past the duration.
  fixture.Frame(0.02);
  EXPECT_TRUE(listening->ShakeOffset().ExactlyEquals(Vector3::Zero()));
}

TEST_F(ImpulseTest, ImpulseStaysOnItsOwnDevice) {
  Device other(DeviceConfig{.name = "Other"});
  Ref<VirtualCamera> otherCamera;
  {
    // The block closes this scope before the shake, so the fixture's device is current again when
    // the impulse is raised.
    Device::Scope scope(other);
    otherCamera = SceneObject::Create("Shooter")->AddComponent<VirtualCamera>();
    otherCamera->GetSceneObject().AddComponent<ImpulseListener>();
  }
  source->Shake();
  fixture.Frame();
  EXPECT_GT(listening->ShakeOffset().SqrMagnitude(), 0);
  // Declared after the other device, so the scope is closed before that device is destroyed.
  Device::Scope scope(other);
  other.Frame(1.0 / 60.0);
  EXPECT_TRUE(otherCamera->ShakeOffset().ExactlyEquals(Vector3::Zero()));
}

TEST_F(ImpulseTest, DecayBringsTheShakeDownToZeroAtTheEnd) {
  source->GenerateImpulseAt({3, 0, 0}, {1, 0, 0});
  // 0.001 s is left of a 0.2 s decay, 1/200 of it, so hardly any offset remains.
  fixture.Frame(0.499);
  EXPECT_LT(std::abs(listening->ShakeOffset().x), 0.01f);
  // Completes the 0.5 s; the end itself already counts as over.
  fixture.Frame(0.001);
  EXPECT_TRUE(listening->ShakeOffset().ExactlyEquals(Vector3::Zero()));
}

TEST_F(ImpulseTest, MutedEntryOrDisabledListenerDoesNotShake) {
  source->muted = true;
  source->Shake();
  fixture.Frame();
  EXPECT_TRUE(listening->ShakeOffset().ExactlyEquals(Vector3::Zero()));
  // Unmuted again, so that this time only the disabled listener can account for the zero offset.
  source->muted = false;
  source->Shake();
  listening->GetComponent<ImpulseListener>()->SetEnabled(false);
  fixture.Frame();
  EXPECT_TRUE(listening->ShakeOffset().ExactlyEquals(Vector3::Zero()));
}

TEST_F(ImpulseTest, TheLiveCameraShakeMovesTheMainCamera) {
  auto mainObject = SceneObject::Create("Main Camera");
  mainObject->AddComponent<render::Camera>();
  auto brain = mainObject->AddComponent<camerarig::CameraBrain>();
  // The brain is run by hand below, after the frame that has moved the shake on.
  brain->manualUpdate = true;
  // Puts this camera ahead of the one without a listener, so the brain takes its pose.
  listening->SetPriority(20);
  source->Shake();
  fixture.Frame();
  brain->UpdateCameras();
  // The shake isn't part of the virtual camera's own transform: the main camera gets the sum of
  // the two.
  EXPECT_EQ(mainObject->GetTransform().Position(), listening->GetTransform().Position() + listening->ShakeOffset());
  EXPECT_GT(listening->ShakeOffset().SqrMagnitude(), 0);
}

TEST_F(ImpulseTest, ShakeIsTheSameFunctionOfTimeOnEveryRun) {
  ImpulseDefinition definition;
  definition.frequencyGain = 2;
  // Equal time and velocity give the same offset to the last bit, so no random state takes part. A
  // time before the impulse gives exactly zero.
  EXPECT_TRUE(definition.OffsetAt(0.05, {0, 1, 0}).ExactlyEquals(definition.OffsetAt(0.05, {0, 1, 0})));
  EXPECT_FALSE(definition.OffsetAt(0.05, {0, 1, 0}).ExactlyEquals(definition.OffsetAt(0.06, {0, 1, 0})));
  EXPECT_TRUE(definition.OffsetAt(-0.01, {0, 1, 0}).ExactlyEquals(Vector3::Zero()));
}

// A definition that must be refused, with the field name its error message has to contain.
struct BadDefinition {
  const char* field;
  ImpulseDefinition definition;
};

TEST_F(ImpulseTest, BadDefinitionIsRefusedNamingItsFieldAndTheOldOneStays) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Fields not named keep their defaults, so a case fails for the field it lists. The zero
  // duration also sets decayTime to 0; otherwise a decay longer than the duration could be the
  // reason for the refusal.
  const BadDefinition cases[] = {
      {"amplitudeGain", {.amplitudeGain = -1}},
      {"frequencyGain", {.frequencyGain = nan}},
      {"impulseDuration", {.impulseDuration = 0, .decayTime = 0}},
      {"decayTime", {.impulseDuration = 0.2f, .decayTime = 0.3f}},
      {"decayTime", {.decayTime = -0.1f}},
      {"defaultVelocity", {.defaultVelocity = {0, nan, 0}}},
  };
  for (const BadDefinition& c : cases) {
    try {
      source->SetDefinition(c.definition);
      ADD_FAILURE() << c.field << " accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
    }
  }
  // Still the fixture's duration: none of the refused definitions replaced it, not even in part of
  // this field.
  EXPECT_FLOAT_EQ(source->Definition().impulseDuration, 0.5f);
}

}  // namespace
}  // namespace platform::testing
