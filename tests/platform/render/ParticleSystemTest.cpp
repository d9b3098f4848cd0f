/*
 * Drives particle systems frame by frame and checks what they emit, how long particles live, which
 * children follow Play and Stop, and which descriptions are refused. Most tests start from a
 * silent configuration, change the few fields they need, build the system through MakeSystem and
 * then step the device by fixed times. Births are measured as the change in the particle count
 * between frames. The play record kept by ParticleSystem shows which systems were really started,
 * as opposed to merely asked to play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"

namespace platform::testing {
namespace {

using render::ParticleBurst;
using render::ParticleSystem;
using render::ParticleSystemConfig;
using render::ParticleSystemStopBehavior;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A one-second cycle that emits nothing unless told, with particles that outlive every test.
ParticleSystemConfig Quiet() {
  ParticleSystemConfig config;
  config.name = "Quiet";
  config.main.duration = 1;
  config.main.loop = false;
  config.main.startLifetime = 100;
  // With this off, the play record holds the starts a test asks for and no extra one from the
  // object waking.
  config.main.playOnAwake = false;
  config.emission.rateOverTime = 0;
  return config;
}

// Built as a template would be, so that the description is in place before the object wakes.
Ref<ParticleSystem> MakeSystem(const std::string& name, ParticleSystemConfig config,
                               const Ref<SceneObject>& parent = {}) {
  // The scope stays open until the function returns, so Configure still runs inside it. When
  // playOnAwake is set, the system is therefore already playing, with its own configuration, by
  // the time the caller gets it.
  Engine::BuildScope build(CurrentEngine());
  auto system = SceneObject::Create(name, parent)->AddComponent<ParticleSystem>();
  system->Configure(std::move(config));
  return system;
}

// Reports births as the growth of the particle count, which is right as long as nothing dies
// meanwhile: a death in the same frame would be subtracted. The lifetime of 100 s set by Quiet
// keeps that from happening here.
std::vector<int> EmittedPerFrame(DeviceFixture& fixture, ParticleSystem& system, double seconds, int frames) {
  std::vector<int> emitted;
  for (int i = 0; i < frames; ++i) {
    int before = system.ParticleCount();
    fixture.Frame(seconds);
    emitted.push_back(system.ParticleCount() - before);
  }
  return emitted;
}

// Paths run from the root object with slashes, such as "Explosion/Sparks", in the order in which
// the systems started.
std::vector<std::string> PlayedPaths() {
  std::vector<std::string> paths;
  for (const auto& play : ParticleSystem::PlayRecord()) paths.push_back(play.path);
  return paths;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so particles and counts from one test do
  // not reach the next.
  DeviceFixture fixture;
};

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenThatAreActive) {
  auto root = MakeSystem("Explosion", Quiet());
  auto sparks = MakeSystem("Sparks", Quiet(), root->GetSceneObjectRef());
  auto smoke = MakeSystem("Smoke", Quiet(), root->GetSceneObjectRef());
  smoke->GetSceneObject().SetActive(false);

  root->Play();
  EXPECT_TRUE(root->IsPlaying());
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_FALSE(smoke->IsPlaying()) << "an inactive object plays nothing";
  EXPECT_THAT(PlayedPaths(), ElementsAre("Explosion", "Explosion/Sparks"));

  // The argument decides whether children follow. With false the sparks play on, and the
  // Play(false) below adds one entry for the root and none for the sparks.
  root->Stop(false);
  EXPECT_FALSE(root->IsPlaying());
  EXPECT_TRUE(sparks->IsPlaying());
  root->Play(false);
  root->Stop();
  EXPECT_FALSE(root->IsPlaying());
  // The sparks have no particles, so once they stop emitting nothing keeps them playing.
  EXPECT_FALSE(sparks->IsEmitting());
  EXPECT_FALSE(sparks->IsPlaying());
  EXPECT_THAT(PlayedPaths(), ElementsAre("Explosion", "Explosion/Sparks", "Explosion"));
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOutAndStopAndClearRemovesThem) {
  auto config = Quiet();
  config.main.startLifetime = 1;
  config.emission.bursts = {ParticleBurst{.time = 0, .minCount = 4, .maxCount = 4}};
  auto root = MakeSystem("Hit", config);
  auto child = MakeSystem("Glow", config, root->GetSceneObjectRef());
  root->Play();
  fixture.Frame(0.1);
  ASSERT_EQ(root->ParticleCount(), 4);

  root->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  EXPECT_FALSE(root->IsPlaying());
  EXPECT_FALSE(root->IsEmitting());
  // The birth frame does not age the particles, so the full 1 s is left here. This half second
  // leaves 0.5, and the next one brings it to 0, which ends them.
  fixture.Frame(0.5);
  EXPECT_EQ(root->ParticleCount(), 4) << "stopped, the particles still live";
  fixture.Frame(0.5);
  EXPECT_EQ(root->ParticleCount(), 0) << "their lifetime is over";
  EXPECT_EQ(child->ParticleCount(), 0);

  root->Play();
  fixture.Frame(0.1);
  // The new burst has just been born in both systems, so a count of 0 right after Stop, with no
  // frame between, shows that the clearing is immediate and reaches the child.
  root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(root->ParticleCount(), 0);
  EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ClearKeepsPlayingAndRestartReplaysFromZero) {
  auto config = Quiet();
  config.emission.bursts = {ParticleBurst{.time = 0, .minCount = 3, .maxCount = 3}};
  auto system = MakeSystem("Muzzle", config);
  system->Play();
  fixture.Frame(0.1);
  system->Clear();
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(system->ParticleCount(), 0);

  // Play on a system that is already playing changes nothing, so the burst at time 0 stays behind
  // the playhead. Restart moves the time back to 0, which lets the burst fire again in the next
  // frame.
  system->Play();
  fixture.Frame(0.1);
  EXPECT_EQ(system->ParticleCount(), 0) << "playing already: no new cycle, no new burst";
  system->Restart();
  EXPECT_DOUBLE_EQ(system->PlaybackTime(), 0);
  fixture.Frame(0.1);
  EXPECT_EQ(system->ParticleCount(), 3);
  // The first Play and the Restart are recorded; the Play in between started nothing and leaves no
  // entry.
  EXPECT_EQ(ParticleSystem::PlayRecord().size(), 2u);
}

TEST_F(ParticleSystemTest, ACycleThatDoesNotLoopStopsEmittingThenStopsWithItsLastParticle) {
  auto config = Quiet();
  config.main.startLifetime = 1.2f;  // born in the first frame, aged from the next
  config.emission.bursts = {ParticleBurst{.time = 0, .minCount = 1, .maxCount = 1}};
  auto system = MakeSystem("Puff", config);
  system->Play();
  // Ten frames end the one-second cycle, so emission stops. The particle has aged in nine of them
  // and has about 0.3 s left, which keeps the system playing.
  for (int i = 0; i < 10; ++i) fixture.Frame(0.1);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsPlaying());
  // About three more frames use up the remaining lifetime; five leave room for rounding in the
  // sums of 0.1.
  for (int i = 0; i < 5; ++i) fixture.Frame(0.1);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FLOAT_EQ(system->Config().main.duration, 1);
}

// One row of the emission table. The length of `emitted` also sets how many frames are run, so a
// trailing 0 is a real check that nothing more comes.
struct BurstCase {
  const char* name;
  float duration;
  bool loop;
  int maxParticles;
  float rate;
  std::vector<ParticleBurst> bursts;
  double frame;  // seconds
  std::vector<int> emitted;
};

class ParticleBurstTest : public ::testing::TestWithParam<BurstCase> {
 protected:
  DeviceFixture fixture;
};

TEST_P(ParticleBurstTest, EmitsWhatEachFrameSpans) {
  const BurstCase& row = GetParam();
  auto config = Quiet();
  config.main.duration = row.duration;
  config.main.loop = row.loop;
  config.main.maxParticles = row.maxParticles;
  config.emission.rateOverTime = row.rate;
  config.emission.bursts = row.bursts;
  auto system = MakeSystem("Burst", config);
  system->Play();
  EXPECT_EQ(EmittedPerFrame(fixture, *system, row.frame, static_cast<int>(row.emitted.size())), row.emitted);
}

// Some rows traced: three cycles 0.3 s apart fire at 0, 0.3 and 0.6, one in each of the first
// three quarter-second frames. A half-second loop with a burst at 0.1 fires at 0.1 and 0.6 within
// a single one-second frame, giving 2. A rate of 10 yields 2.5 particles per quarter second: 2 are
// born and the half is carried, so the next frame gives 3. A burst of 30 is cut to the maximum of
// 10, and the rest is not made up later.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleBurstTest,
    ::testing::Values(
        BurstCase{"AtZeroInTheFirstFrame",
                  1,
                  false,
                  1000,
                  0,
                  {{.time = 0, .minCount = 5, .maxCount = 5}},
                  0.25,
                  {5, 0, 0, 0}},
        BurstCase{"AtItsTime", 1, false, 1000, 0, {{.time = 0.5f, .minCount = 3, .maxCount = 3}}, 0.25, {0, 0, 3, 0}},
        BurstCase{"CyclesAnIntervalApart",
                  1,
                  false,
                  1000,
                  0,
                  {{.time = 0, .minCount = 2, .maxCount = 2, .cycles = 3, .interval = 0.3f}},
                  0.25,
                  {2, 2, 2, 0}},
        BurstCase{"ZeroCyclesRepeatToTheEndOfTheCycle",
                  1,
                  false,
                  1000,
                  0,
                  {{.time = 0, .minCount = 1, .maxCount = 1, .cycles = 0, .interval = 0.25f}},
                  0.5,
                  {2, 2, 0}},
        BurstCase{"SeveralFiringsInOneLongFrame",
                  1,
                  false,
                  1000,
                  0,
                  {{.time = 0.1f, .minCount = 2, .maxCount = 2, .cycles = 4, .interval = 0.1f}},
                  1,
                  {8, 0}},
        BurstCase{"LoopingFiresEachCycleOnceEvenOnItsEdge",
                  1,
                  true,
                  1000,
                  0,
                  {{.time = 0.5f, .minCount = 4, .maxCount = 4}},
                  0.5,
                  {0, 4, 0, 4}},
        BurstCase{
            "OneFrameOverTwoCycles", 0.5f, true, 1000, 0, {{.time = 0.1f, .minCount = 1, .maxCount = 1}}, 1, {2, 2}},
        BurstCase{"ProbabilityZeroNeverFires",
                  1,
                  true,
                  1000,
                  0,
                  {{.time = 0, .minCount = 5, .maxCount = 5, .probability = 0}},
                  0.5,
                  {0, 0, 0}},
        BurstCase{
            "CappedAtTheMaximumCount", 1, false, 10, 0, {{.time = 0, .minCount = 30, .maxCount = 30}}, 0.5, {10, 0}},
        BurstCase{"RateCarriesItsFractions", 5, false, 1000, 10, {}, 0.25, {2, 3, 2, 3}},
        BurstCase{"NothingAfterACycleThatDoesNotLoop", 0.5f, false, 1000, 10, {}, 0.25, {2, 3, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, EmissionOffEmitsNothingWhileTimeGoesOn) {
  auto config = Quiet();
  config.emission.rateOverTime = 10;
  config.emission.bursts = {ParticleBurst{.time = 0.5f, .minCount = 5, .maxCount = 5}};
  auto system = MakeSystem("Trail", config);
  system->SetEmissionEnabled(false);
  system->Play();
  // Six frames carry the playhead to about 0.6 s, past the burst at 0.5, while emission is off.
  for (int i = 0; i < 6; ++i) fixture.Frame(0.1);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsEmitting());
  system->SetEmissionEnabled(true);
  // Ten a second gives 1 per frame of 0.1 s. Neither the missed burst nor the rate from the silent
  // time is made up.
  EXPECT_THAT(EmittedPerFrame(fixture, *system, 0.1, 2), ElementsAre(1, 1)) << "the burst's time has gone by";
}

TEST_F(ParticleSystemTest, LiveParticlesMoveAtTheirStartSpeedAndAreWrittenBack) {
  auto config = Quiet();
  config.main.startSpeed = 2;
  config.main.startLifetime = 3;
  config.main.maxParticles = 2;
  config.emission.bursts = {ParticleBurst{.time = 0, .minCount = 2, .maxCount = 2}};
  auto system = MakeSystem("Shower", config);
  system->GetTransform().SetPosition({1, 2, 3});
  system->GetTransform().SetEulerAngles({0, 90, 0});  // forward is +x
  system->Play();
  fixture.Frame(0.5);  // born at the object
  fixture.Frame(0.5);

  std::vector<render::Particle> particles;
  ASSERT_EQ(system->GetParticles(particles), 2);
  // The first frame only bears the particles at (1, 2, 3). The second moves them 2 units a second
  // for 0.5 s along +x, to x = 2, and takes 0.5 s from their 3 s of life.
  EXPECT_TRUE(particles[0].position == (Vector3{2, 2, 3}));
  EXPECT_FLOAT_EQ(particles[0].remainingLifetime, 2.5f);
  for (auto& particle : particles) particle.position.z -= 10;
  particles[1].remainingLifetime = 0;
  // Three entries are handed back: the first, the one without lifetime, and a copy of the first.
  // Dropping the dead one leaves two, just the maximum, so the copy fits.
  particles.push_back(particles[0]);
  system->SetParticles(particles);
  ASSERT_EQ(system->ParticleCount(), 2) << "one without lifetime dropped, the rest up to the maximum";

  fixture.Frame(0.5);
  system->GetParticles(particles);
  // The edited positions are what the system moves on from: z stays at 3 - 10 = -7 while x goes
  // from 2 to 3.
  EXPECT_TRUE(particles[0].position == (Vector3{3, 2, -7}));
  EXPECT_TRUE(particles[1].position == (Vector3{3, 2, -7}));
}

TEST_F(ParticleSystemTest, TimeScaleZeroHoldsThem) {
  auto config = Quiet();
  config.main.startSpeed = 1;
  config.emission.rateOverTime = 10;
  auto system = MakeSystem("Dust", config);
  system->Play();
  fixture.Frame(0.5);
  std::vector<render::Particle> before;
  system->GetParticles(before);
  // Half a second at 10 a second.
  ASSERT_EQ(before.size(), 5u);

  // Frames still run at scale 0 but carry no time, so position, lifetime and playback time must
  // all stand still.
  fixture.device.GetTime().SetTimeScale(0);
  for (int i = 0; i < 10; ++i) fixture.Frame(0.5);
  std::vector<render::Particle> after;
  system->GetParticles(after);
  ASSERT_EQ(after.size(), 5u) << "no emission and no deaths";
  EXPECT_TRUE(after[0].position == before[0].position);
  EXPECT_FLOAT_EQ(after[0].remainingLifetime, before[0].remainingLifetime);
  EXPECT_DOUBLE_EQ(system->PlaybackTime(), 0.5);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAtEachActivationAndDeactivationClears) {
  auto config = Quiet();
  config.main.playOnAwake = true;
  config.emission.rateOverTime = 10;
  auto system = MakeSystem("Coin", config);
  EXPECT_TRUE(system->IsPlaying());
  fixture.Frame(0.5);
  system->GetSceneObject().SetActive(false);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_EQ(system->ParticleCount(), 0);
  system->GetSceneObject().SetActive(true);
  EXPECT_EQ(ParticleSystem::PlayRecord().size(), 2u);
  // One frame had run before the object was switched on again, so the second start is recorded in
  // frame 1.
  EXPECT_EQ(ParticleSystem::PlayRecord()[1].frame, 1);
}

// Draws counts in [2, 6] with probability one half, each tenth of a second; frames of half that hold
// one firing at most.
std::vector<int> RandomBursts(Device& device) {
  // Makes this device the current one, because MakeSystem takes its engine from CurrentEngine().
  Device::Scope scope(device);
  auto config = Quiet();
  config.main.loop = true;
  config.emission.bursts = {
      ParticleBurst{.time = 0, .minCount = 2, .maxCount = 6, .cycles = 0, .interval = 0.1f, .probability = 0.5f}};
  auto system = MakeSystem("Sparks", config);
  system->Play();
  std::vector<int> emitted;
  // 120 frames of 0.05 s make 6 s, which is 60 possible firings. Even if each gave 6 particles,
  // the total of 360 stays below the default maximum of 1000, so the cap cannot distort the
  // counts.
  for (int i = 0; i < 120; ++i) {
    int before = system->ParticleCount();
    device.Frame(0.05);
    emitted.push_back(system->ParticleCount() - before);
  }
  return emitted;
}

TEST(ParticleRandomTest, CountsAndProbabilityComeFromTheDevicesSeededGenerator) {
  Device first(DeviceConfig{.name = "A", .seed = 7});
  Device second(DeviceConfig{.name = "B", .seed = 7});
  Device untouched(DeviceConfig{.name = "C", .seed = 7});
  auto emitted = RandomBursts(first);
  // The runs follow one another, so a generator shared between the devices would have moved on and
  // given the second run other numbers.
  EXPECT_EQ(RandomBursts(second), emitted) << "one seed, one sequence";

  int fired = 0;
  for (int count : emitted) {
    if (count == 0) continue;
    ++fired;
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 6);
  }
  // About 30 of the 60 draws should succeed. The wide bounds catch a probability that is ignored
  // or stuck, without tying the test to one sequence.
  EXPECT_GT(fired, 10);
  EXPECT_LT(fired, 50);
  // Both devices began with the same seed, so their next numbers differ only if the bursts drew
  // from the first one's generator.
  EXPECT_NE(first.GetRandom().NextULong(), untouched.GetRandom().NextULong()) << "the device generator was drawn from";
}

struct BadConfig {
  const char* name;
  const char* json;
  const char* message;
};

class ParticleSystemConfigValidationTest : public ::testing::TestWithParam<BadConfig> {};

// Reaching FAIL means the description was accepted. Matching part of the message as well makes
// sure that it was refused for the fault in the row and not for another one.
TEST_P(ParticleSystemConfigValidationTest, RefusesFaultyDescriptions) {
  try {
    ParticleSystemConfig::FromJson(ParseJson(GetParam().json));
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
  }
}

// Each text holds one fault and leaves other fields to their defaults. A burst at time 1 in a
// one-second cycle is already too late: its time must lie below the duration, since a frame's span
// leaves out its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleSystemConfigValidationTest,
    ::testing::Values(
        BadConfig{"TooShort", R"({"name":"p","main":{"duration":0.01}})", "'p' : duration must be"},
        BadConfig{"NoLifetime", R"({"main":{"startLifetime":0}})", "start lifetime"},
        BadConfig{"NegativeRate", R"({"emission":{"rateOverTime":-1}})", "rate over time"},
        BadConfig{"BurstPastTheEnd", R"({"main":{"duration":1},"emission":{"bursts":[{"time":1}]}})",
                  "burst 0 lies outside the duration"},
        BadConfig{"CountsOutOfOrder", R"({"emission":{"bursts":[{"minCount":5,"maxCount":2}]}})",
                  "minimum count <= maximum count"},
        BadConfig{"NoInterval", R"({"emission":{"bursts":[{"cycles":3,"interval":0}]}})", "interval above 0"},
        BadConfig{"ProbabilityAboveOne", R"({"emission":{"bursts":[{"probability":1.5}]}})", "probability in [0, 1]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, ConfigureRefusesAFaultyDescriptionAndKeepsTheOldOne) {
  auto system = MakeSystem("Kept", Quiet());
  auto bad = Quiet();
  bad.main.maxParticles = -1;
  EXPECT_THROW(system->Configure(bad), std::invalid_argument);
  // Quiet leaves the maximum at its default of 1000, so this value shows that the refused -1
  // replaced nothing.
  EXPECT_EQ(system->Config().main.maxParticles, 1000);
}

}  // namespace
}  // namespace platform::testing
