/*
 * Runs the AudioSystem of a simulated device against a small project built in code. Banks load
 * over frames, and until all are in, play requests are dropped and counted. After that, one-shots
 * and instances leave play records that the tests read back, including the volume worked out from
 * the buses. Time moves only through Frames, so lengths and fades can be checked to the exact
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Time.h"

namespace platform::audio {
namespace {

// Two banks, a parent bus with two children, and two events. Theme loops and has a fade-out of 1
// second. Coin is a single sound 0.5 seconds long. The frame counts in the tests depend on these
// numbers.
AudioProject TestProject() {
  AudioProject project;
  project.banks = {"Master", "SFX"};
  project.buses = {"bus:/VolumeControl", "bus:/VolumeControl/Sounds", "bus:/VolumeControl/Music"};
  project.events = {
      {"event:/Music/Theme", "bus:/VolumeControl/Music", true, 0, 1.0f, {"gamestate"}},
      {"event:/SFX/Coin", "bus:/VolumeControl/Sounds", false, 0.5f, 0, {}},
  };
  return project;
}

const EventReference THEME{"event:/Music/Theme"};
const EventReference COIN{"event:/SFX/Coin"};

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() { audio.LoadProject(TestProject()); }
  // With the default step of 0.25 seconds, four frames make one second.
  void Frames(int count, double seconds = 0.25) {
    for (int i = 0; i < count; ++i) fixture.Frame(seconds);
  }

  platform::testing::DeviceFixture fixture;
  AudioSystem& audio = AudioSystem::Current();
};

TEST_F(AudioSystemTest, SilentUntilTheBanksLoadThenPlaying) {
  int ready = 0;
  audio.OnBanksLoaded.Subscribe([&] { ++ready; });
  audio.PlayOneShot(COIN, {1, 2, 3});
  EXPECT_FALSE(audio.CreateInstance(THEME).IsValid());
  EXPECT_THROW(audio.GetBus("bus:/VolumeControl/Sounds"), AudioError);
  // One bank loads per frame by default, so the two banks need two frames.
  Frames(1);
  EXPECT_FALSE(audio.HaveAllBanksLoaded());
  EXPECT_EQ(audio.LoadedBankCount(), 1u);
  Frames(1);
  EXPECT_TRUE(audio.HaveAllBanksLoaded());
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(audio.Played().empty());  // nothing was queued
  // The one-shot and the failed CreateInstance count. GetBus throws instead and is not counted.
  EXPECT_EQ(audio.IgnoredBeforeReady(), 2);

  audio.PlayOneShot(COIN, {1, 2, 3});
  Frames(3);
  // The event fires once when loading ends, not on every later frame.
  EXPECT_EQ(ready, 1);
  ASSERT_EQ(audio.Played().size(), 1u);
  const PlayRecord& played = audio.Played().front();
  EXPECT_EQ(played.event, "event:/SFX/Coin");
  EXPECT_TRUE(played.oneShot);
  EXPECT_TRUE(played.position->ExactlyEquals({1, 2, 3}));
}

TEST_F(AudioSystemTest, TheHostDecidesWhenBanksLoad) {
  audio.SetBankLoading({.framesPerBank = 1, .hold = true});
  Frames(5);
  EXPECT_EQ(audio.LoadedBankCount(), 0u);
  audio.SetBankLoading({.framesPerBank = 3, .hold = false});
  // At three frames per bank, five frames finish the first bank only; the second would need a
  // sixth.
  Frames(5);
  EXPECT_EQ(audio.LoadedBankCount(), 1u);
  audio.LoadAllBanksNow();
  EXPECT_TRUE(audio.HaveAllBanksLoaded());
  EXPECT_THROW(audio.SetBankLoading({.framesPerBank = -1}), std::invalid_argument);
}

TEST_F(AudioSystemTest, BusVolumesMultiplyDownToWhatIsHeard) {
  audio.LoadAllBanksNow();
  Bus sounds = audio.GetBus("bus:/VolumeControl/Sounds");
  Bus control = audio.GetBus("bus:/VolumeControl");
  sounds.SetVolume(0.5f);
  control.SetVolume(0.5f);
  audio.PlayOneShot(COIN, {});
  // The bus path gives the parent, so 0.5 for Sounds times 0.5 for VolumeControl is 0.25.
  EXPECT_EQ(audio.Played().back().volume, 0.25f);
  // Values above 1 are cut to 1.
  sounds.SetVolume(3);
  EXPECT_EQ(sounds.Volume(), 1.0f);
  // NaN must not get in, since it would spread through every product below this bus.
  sounds.SetVolume(std::nanf(""));
  EXPECT_EQ(sounds.Volume(), 1.0f);
  sounds.SetVolume(0);
  audio.PlayOneShot(COIN, {});
  EXPECT_EQ(audio.Played().back().volume, 0.0f);
}

TEST_F(AudioSystemTest, UnknownNamesAreLoggedOnceEach) {
  audio.LoadAllBanksNow();
  auto& log = fixture.device.GetLog();
  EXPECT_THROW(audio.GetBus("bus:/Nope"), AudioError);
  EXPECT_THROW(audio.GetBus("bus:/Nope"), AudioError);
  EXPECT_THROW(audio.CreateInstance({"event:/Nope"}), AudioError);
  audio.PlayOneShot({"event:/Nope"}, {});
  auto theme = audio.CreateInstance(THEME);
  EXPECT_FALSE(theme.SetParameter("tempo", 1));
  EXPECT_FALSE(theme.SetParameter("tempo", 2));
  // Six bad uses give three errors, one for each unknown name. The exceptions and false results
  // still come every time; only the logging is limited.
  EXPECT_EQ(log.Count(LogType::Error), 3);
  EXPECT_TRUE(log.Contains(LogType::Error, "unknown bus 'bus:/Nope'"));
  EXPECT_TRUE(log.Contains(LogType::Error, "unknown event 'event:/Nope'"));
  EXPECT_TRUE(log.Contains(LogType::Error, "unknown parameter 'event:/Music/Theme:tempo'"));
  EXPECT_TRUE(audio.Played().empty());
}

TEST_F(AudioSystemTest, ALoopPlaysWithItsParameterAndFadesOutOnRealTime) {
  audio.LoadAllBanksNow();
  auto theme = audio.CreateInstance(THEME);
  EXPECT_TRUE(theme.SetParameter("gamestate", 1));
  theme.Start();
  // Releasing a playing instance does not stop it. The handle stays valid until the sound has
  // ended.
  theme.Release();
  EXPECT_TRUE(theme.IsValid());
  EXPECT_TRUE(audio.IsPlaying("event:/Music/Theme"));
  EXPECT_EQ(audio.Played().back().parameters, (std::vector<std::pair<std::string, float>>{{"gamestate", 1.0f}}));
  EXPECT_EQ(theme.GetParameter("gamestate"), 1.0f);

  // With game time frozen, the fade can only advance on real time, so music still fades out in a
  // paused game.
  fixture.device.GetTime().SetTimeScale(0);
  theme.Stop();
  EXPECT_EQ(theme.State(), PlaybackState::Stopping);
  // Three frames are 0.75 of the 1 second fade, so the theme is still heard. The fourth completes
  // it.
  Frames(3);
  EXPECT_TRUE(audio.IsPlaying("event:/Music/Theme"));
  Frames(1);
  EXPECT_FALSE(theme.IsValid());  // released, so freed once stopped
  EXPECT_FALSE(audio.IsPlaying("event:/Music/Theme"));
  // Calls on a freed handle do nothing, and SetParameter reports false.
  theme.Stop();
  theme.Start();
  EXPECT_FALSE(theme.SetParameter("gamestate", 0));
  EXPECT_TRUE(audio.Instances().empty());
}

TEST_F(AudioSystemTest, AnUnreleasedInstanceStaysValidAfterStoppingAndEndsByItsLength) {
  audio.LoadAllBanksNow();
  auto coin = audio.CreateInstance(COIN);
  coin.Start();
  // Coin lasts 0.5 seconds: still playing after one frame of 0.25, stopped after the second.
  Frames(1);
  EXPECT_EQ(coin.State(), PlaybackState::Playing);
  Frames(1);
  EXPECT_EQ(coin.State(), PlaybackState::Stopped);
  EXPECT_TRUE(coin.IsValid());
  // A stopped instance that was not released can start again, and this counts as a second play.
  coin.Start();
  coin.Stop(StopMode::Immediate);
  EXPECT_EQ(coin.State(), PlaybackState::Stopped);
  EXPECT_EQ(audio.TotalPlayed(), 2u);
  // A handle that never had an instance accepts Stop quietly.
  EventInstance empty;
  empty.Stop();
  EXPECT_FALSE(empty.IsValid());
}

TEST_F(AudioSystemTest, ProjectsAreCheckedAndTheShippedOneReads) {
  AudioProject bad = TestProject();
  // Every event must name a bus from the project's list.
  bad.events[1].bus = "bus:/Elsewhere";
  EXPECT_THROW(bad.Validate(), std::invalid_argument);
  bad = TestProject();
  // Two events with the same name are refused.
  bad.events.push_back(bad.events[0]);
  EXPECT_THROW(bad.Validate(), std::invalid_argument);

  auto shipped = AudioProject::FromFile(VANTREL_DATA_DIR "/audio.json");
  EXPECT_FALSE(shipped.banks.empty());
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 0);
}

TEST_F(AudioSystemTest, EachDeviceHearsOnlyItsOwnSounds) {
  audio.LoadAllBanksNow();
  audio.PlayOneShot(COIN, {});
  Device other(DeviceConfig{.name = "other"});
  // Current() now means the other device, whose banks have not loaded, although audio still refers
  // to the first.
  Device::Scope scope(other);
  EXPECT_FALSE(AudioSystem::Current().HaveAllBanksLoaded());
  EXPECT_TRUE(AudioSystem::Current().Played().empty());
}

}  // namespace
}  // namespace platform::audio
