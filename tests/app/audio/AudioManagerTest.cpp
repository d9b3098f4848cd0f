/*
 * Tests the audio services from held bank loading to playback, on a device fixture with the audio
 * system of that device. The constructor builds the services while the banks are held back; a test
 * then calls AudioManager::Initialize and, when it wants the manager ready, LoadBanks. What
 * happens between those two calls is the main subject: sounds and volumes are dropped, while a
 * theme request is remembered. Results are read from the audio system's played list, instances and
 * bus volumes, and from the device's log.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/audio/AudioManager.h"
#include "app/audio/MusicEvents.h"
#include "app/audio/SFXInGameEvents.h"
#include "app/audio/UIMenusEvents.h"
#include "app/audio/UiClickSound.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "scenes/AppServices.h"

namespace {

using platform::audio::AudioSystem;
using platform::audio::InstanceInfo;
using State = MusicEvents::MusicState;

// Shared setup for the tests below. Members are built in declaration order, so the device fixture
// exists before AudioSystem::Current() is asked for.
class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    // The hold must be set before any test calls Initialize; otherwise the banks could finish
    // before the early requests are made.
    audio.SetBankLoading({.framesPerBank = 1, .hold = true});
    manager = BuildAudioServices(platform::SceneObject::Create("AppRoot"), LoadSoundEventsConfig());
    // Counting the calls, rather than setting a flag, also catches a ready event that is raised
    // twice.
    AudioManager::OnAudioManagerInitialized->Subscribe([this] { ++readyCount; });
  }
  // Replaces the held setting with one that needs no frames per bank, then steps three frames so
  // that loading and the manager's own start can complete. Initialize has to be called first.
  void LoadBanks() {
    audio.SetBankLoading({.framesPerBank = 0});
    for (int i = 0; i < 3; ++i) fixture.Frame();
  }
  // Returns copies taken at the time of the call, so a test must call it again to see a later
  // state or parameter.
  std::vector<InstanceInfo> InstancesOf(const std::string& path) const {
    std::vector<InstanceInfo> found;
    for (const InstanceInfo& info : audio.Instances()) {
      if (info.event == path) found.push_back(info);
    }
    return found;
  }

  platform::testing::DeviceFixture fixture;
  AudioSystem& audio = AudioSystem::Current();
  platform::Ref<AudioManager> manager;
  int readyCount = 0;
};

// An empty optional means that the preference is never written, which differs from a stored 0.
struct VolumeCase {
  const char* name;
  std::optional<float> music, fx;
  float musicBus, soundsBus;
};

class AudioManagerVolumeTest : public AudioManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

// The preferences are written before Initialize, so they are in place whenever the manager reads
// them. Both volumes are then checked on their own bus.
TEST_P(AudioManagerVolumeTest, AppliesTheStoredVolumesWhenReady) {
  const VolumeCase& c = GetParam();
  platform::Prefs& prefs = platform::Prefs::Current();
  if (c.music) prefs.SetFloat(AudioManager::MUSIC_VOLUME, *c.music);
  if (c.fx) prefs.SetFloat(AudioManager::FX_VOLUME, *c.fx);
  AudioManager::Initialize();
  LoadBanks();
  ASSERT_TRUE(manager->IsInitialized());
  EXPECT_EQ(readyCount, 1);
  EXPECT_FLOAT_EQ(audio.BusVolume(AudioManager::MUSIC_BUS_PATH), c.musicBus);
  EXPECT_FLOAT_EQ(audio.BusVolume(AudioManager::SOUNDS_BUS_PATH), c.soundsBus);
}

// Absent values fall back to 0.5, but a stored 0 stays 0 and is not taken for a missing one. Each
// uses 0.8 and 0.2 so that swapped buses or keys would fail.
INSTANTIATE_TEST_SUITE_P(Cases, AudioManagerVolumeTest,
                         ::testing::Values(VolumeCase{"Absent", {}, {}, 0.5f, 0.5f},
                                           VolumeCase{"Muted", 0.0f, 0.0f, 0.0f, 0.0f},
                                           VolumeCase{"Each", 0.8f, 0.2f, 0.8f, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, IgnoresSoundsAndVolumesBeforeTheBanksLoad) {
  AudioManager::Initialize();
  auto sfx = SFXInGameEvents::instance();
  manager->PlayOneShot(sfx->coinPickedUp, {1, 2, 3});
  // Before the banks load, a loop request gives back an empty handle, which callers have to
  // expect.
  EXPECT_FALSE(manager->PlayLoop(sfx->engineRunning).IsValid());
  manager->SetMusicVolume(0.1f);
  fixture.Frame();
  EXPECT_EQ(readyCount, 0);

  LoadBanks();
  EXPECT_EQ(readyCount, 1);
  EXPECT_TRUE(audio.Played().empty());  // not queued
  // The early SetMusicVolume(0.1) left no mark: the bus has the 0.5 used when no preference is
  // stored.
  EXPECT_FLOAT_EQ(audio.BusVolume(AudioManager::MUSIC_BUS_PATH), 0.5f);

  manager->PlayOneShot(sfx->coinPickedUp, {1, 2, 3});
  auto engine = manager->PlayLoop(sfx->engineRunning);
  EXPECT_TRUE(engine.IsValid());
  // One entry is the one-shot and the other is the loop, so starting a loop is recorded as played
  // too.
  ASSERT_EQ(audio.Played().size(), 2u);
  EXPECT_EQ(audio.Played()[0].event, "event:/SFX/Pickups/CoinPickedUp");
  manager->StopLoop(engine);
  manager->StopLoop({});  // an empty handle is harmless
  EXPECT_EQ(fixture.device.GetLog().Count(platform::LogType::Error), 0);
}

TEST_F(AudioManagerTest, ThemeRequestedBeforeTheBanksLoadStartsOnceReady) {
  auto music = MusicEvents::instance();
  AudioManager::Initialize();
  music->PlayMainMusic(State::MainMenu, true);
  // The later of two early requests wins. Only one theme starts, with the game state parameter at
  // 1 for MainGame and not 0 for MainMenu.
  music->PlayMainMusic(State::MainGame, true);
  fixture.Frame();
  EXPECT_TRUE(InstancesOf("event:/Music/MainTheme").empty());

  LoadBanks();
  auto themes = InstancesOf("event:/Music/MainTheme");
  ASSERT_EQ(themes.size(), 1u);
  EXPECT_EQ(themes[0].state, platform::audio::PlaybackState::Playing);
  EXPECT_FLOAT_EQ(themes[0].parameters.at(MusicEvents::GAME_STATE_PARAMETER), 1.0f);

  // The app root's own request once the banks are ready only changes the state.
  music->PlayMainMusic(State::MainMenu, true);
  themes = InstancesOf("event:/Music/MainTheme");
  ASSERT_EQ(themes.size(), 1u);
  EXPECT_FLOAT_EQ(themes[0].parameters.at(MusicEvents::GAME_STATE_PARAMETER), 0.0f);
}

TEST_F(AudioManagerTest, ThemeStoppedBeforeTheBanksLoadStaysSilent) {
  auto music = MusicEvents::instance();
  AudioManager::Initialize();
  music->PlayMainMusic(State::MainMenu, true);
  // Passing false withdraws the remembered request, so nothing starts when the banks are ready.
  music->PlayMainMusic(State::MainMenu, false);
  LoadBanks();
  EXPECT_TRUE(InstancesOf("event:/Music/MainTheme").empty());
}

// Covers requests made after loading: the second call reuses the running instance and only sets
// its parameter, so the theme is not restarted.
TEST_F(AudioManagerTest, ThemeStartsOnceAndChangesOnlyItsState) {
  auto music = MusicEvents::instance();
  AudioManager::Initialize();
  LoadBanks();
  music->PlayMainMusic(State::MainMenu, true);
  music->PlayMainMusic(State::MainGame, true);
  auto themes = InstancesOf("event:/Music/MainTheme");
  ASSERT_EQ(themes.size(), 1u);
  EXPECT_FLOAT_EQ(themes[0].parameters.at(MusicEvents::GAME_STATE_PARAMETER), 1.0f);
  EXPECT_EQ(music->currentState, State::MainGame);

  // Destroying the table stops the theme with its fade-out.
  fixture.engine.Destroy(music);
  // One frame is stepped before looking, and the instance is still listed as Stopping rather than
  // gone, which shows that it was not cut off at once.
  fixture.Frame();
  themes = InstancesOf("event:/Music/MainTheme");
  ASSERT_EQ(themes.size(), 1u);
  EXPECT_EQ(themes[0].state, platform::audio::PlaybackState::Stopping);
}

TEST_F(AudioManagerTest, BusLookupFailureKeepsTheFrontEndSilent) {
  // This is a copy of the project, so the edits take effect only through LoadProject, which must
  // come before Initialize.
  platform::audio::AudioProject project = audio.Project();
  project.buses = {"bus:/VolumeControl"};
  // The events move to the root bus so that none still names a bus removed from the list above.
  for (auto& event : project.events) event.bus = "bus:/";
  audio.LoadProject(project);
  AudioManager::Initialize();
  LoadBanks();
  // Loaded banks alone don't make the manager ready. When a bus can't be found it stays
  // uninitialized, raises no ready event and hands out empty loop handles.
  EXPECT_FALSE(manager->IsInitialized());
  EXPECT_EQ(readyCount, 0);
  EXPECT_TRUE(
      fixture.device.GetLog().Contains(platform::LogType::Error, "AudioManager couldn't initialize properly : "));
  EXPECT_FALSE(manager->PlayLoop(MusicEvents::instance()->mainTheme).IsValid());
}

TEST_F(AudioManagerTest, UnknownLoopEventIsLoggedAndGivesAnEmptyHandle) {
  AudioManager::Initialize();
  LoadBanks();
  // The manager is ready here, so the empty handle comes from the unknown path and not from the
  // state of the banks.
  EXPECT_FALSE(manager->PlayLoop({"event:/Nowhere"}).IsValid());
  EXPECT_TRUE(fixture.device.GetLog().Contains(platform::LogType::Error, "event:/Nowhere"));
}

// The constructor has already built one set of services, so each component added here is a
// duplicate. The newcomer replaces the earlier instance, and the error is only a report.
TEST_F(AudioManagerTest, SecondTablesTakeOverAfterAnError) {
  auto second = platform::SceneObject::Create("Second");
  auto secondManager = second->AddComponent<AudioManager>();
  auto secondMenus = second->AddComponent<UIMenusEvents>();
  EXPECT_TRUE(fixture.device.GetLog().Contains(platform::LogType::Error,
                                               "Found more than one AudioManager instance in the scene"));
  // One error for the second AudioManager and one for the second UIMenusEvents.
  EXPECT_EQ(fixture.device.GetLog().Count(platform::LogType::Error), 2);
  EXPECT_TRUE(AudioManager::Instance() == secondManager);
  EXPECT_TRUE(UIMenusEvents::instance() == secondMenus);
}

TEST_F(AudioManagerTest, ClickSoundPlaysAtTheOrigin) {
  auto object = platform::SceneObject::Create("Button");
  // The button is added before UiClickSound, so it is already on the object when the click sound
  // arrives.
  auto button = object->AddComponent<platform::ui::Button>();
  object->AddComponent<UiClickSound>();
  AudioManager::Initialize();
  LoadBanks();
  button->Press();
  ASSERT_EQ(audio.Played().size(), 1u);
  EXPECT_EQ(audio.Played()[0].event, UIMenusEvents::instance()->clickUI.path);
  EXPECT_TRUE(audio.Played()[0].position->ExactlyEquals({0, 0, 0}));
}

// Guards against the sound tables and audio.json drifting apart, by looking up each configured
// path among the project's events.
TEST(SoundEventsDataTest, EveryTableEntryNamesAnEventOfTheProject) {
  platform::testing::DeviceFixture fixture;
  std::set<std::string> known;
  for (const auto& event : platform::audio::AudioProject::FromFile(VANTREL_DATA_DIR "/audio.json").events) {
    known.insert(event.path);
  }
  SoundEventsConfig sounds = LoadSoundEventsConfig();
  std::vector<std::string> paths{sounds.music.mainTheme, sounds.uiMenus.gameLogoJingle, sounds.uiMenus.gameStarts,
                                 sounds.uiMenus.clickUI};
  // The in-game effects are gathered by visiting the table's members, while the music and menu
  // paths above are listed by hand, so a new entry there must be added to that list.
  auto collect = [&](std::string_view, std::string& path) { paths.push_back(path); };
  sounds.sfxInGame.Members(collect);
  for (const std::string& path : paths) EXPECT_TRUE(known.count(path)) << "'" << path << "' is not in audio.json";
  EXPECT_EQ(fixture.device.GetLog().Count(platform::LogType::Error), 0);
}

}  // namespace
