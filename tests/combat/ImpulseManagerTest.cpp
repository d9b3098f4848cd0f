/*
 * Raises two registered game events and checks that each adds one impulse carrying its own shake
 * data, and that a disabled component adds none. The fixture fills in the component and its
 * impulse source on an inactive object, then activates it. The tests raise `small` or `big` and
 * read the outcome from the current impulse list through `Played`.
 */
#include <gtest/gtest.h>

#include "combat/ImpulseManager.h"
#include "platform/camerarig/ImpulseManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/gameevents/GameEventRegistry.h"

namespace {

using platform::gameevents::GameEvent;

class ImpulseManagerTest : public ::testing::Test {
 protected:
  ImpulseManagerTest() {
    auto object = platform::SceneObject::Create("EventShakes");
    object->SetActive(false);  // enabled once its events are set, as the scene has it
    impulses = object->AddComponent<ImpulseManager>();
    impulses->impulseSource = object->AddComponent<platform::camerarig::ImpulseSource>();
    // A source that holds full for 0.1 s before its decay.
    impulses->impulseSource->SetDefinition({.impulseDuration = 0.3f, .decayTime = 0.2f});
    impulses->shakeVelocity = {0.5f, -1, 0};
    impulses->SmallImpulseEvent = &small;
    impulses->BigImpulseEvent = &big;
    impulses->SmallImpulseData = {.amplitude = 0.2f, .frequency = 1.5f, .duration = 0.25f};
    impulses->BigImpulseData = {.amplitude = 1.2f, .frequency = 0.5f, .duration = 0.8f};
    object->SetActive(true);
  }
  const std::vector<platform::camerarig::Impulse>& Played() {
    return platform::camerarig::ImpulseManager::Current().Impulses();
  }

  // Members are built in declaration order, so the device fixture is up before the next two lines
  // ask for the current event registry.
  platform::testing::DeviceFixture fixture;
  GameEvent& small = platform::gameevents::GameEventRegistry::Current().GetEvent("SmallImpulseEvent");
  GameEvent& big = platform::gameevents::GameEventRegistry::Current().GetEvent("BigImpulseEvent");
  platform::Ref<ImpulseManager> impulses;
};

TEST_F(ImpulseManagerTest, EachEventPlaysItsOwnAssetsShake) {
  struct Case {
    GameEvent* raised;
    ScreenShakeData expected;
  };
  for (const Case& c : {Case{&small, impulses->SmallImpulseData}, Case{&big, impulses->BigImpulseData}}) {
    SCOPED_TRACE(c.raised->Name());
    // The list is not emptied between the two cases, so the growth is counted from here and the
    // newest impulse is taken from the back.
    const std::size_t before = Played().size();
    c.raised->Raise();
    ASSERT_EQ(Played().size(), before + 1);
    const auto& played = Played().back();
    EXPECT_FLOAT_EQ(played.definition.amplitudeGain, c.expected.amplitude);
    EXPECT_FLOAT_EQ(played.definition.frequencyGain, c.expected.frequency);
    EXPECT_FLOAT_EQ(played.definition.decayTime, c.expected.duration);
    // The source starts with 0.3 s in total and 0.2 s of decay, which leaves 0.1 s at full. The
    // small shake must therefore last 0.1 + 0.25 = 0.35 s and the big one 0.1 + 0.8 = 0.9 s.
    EXPECT_FLOAT_EQ(played.definition.impulseDuration, 0.1f + c.expected.duration) << "the full part stays";
    EXPECT_EQ(played.velocity, impulses->shakeVelocity);
  }
}

TEST_F(ImpulseManagerTest, ADisabledManagerDoesNotShake) {
  impulses->SetEnabled(false);
  small.Raise();
  big.Raise();
  EXPECT_TRUE(Played().empty());
  // Exactly one impulse after this shows that the two events raised while disabled were dropped,
  // not kept for later.
  impulses->SetEnabled(true);
  big.Raise();
  EXPECT_EQ(Played().size(), 1u);
}

}  // namespace
