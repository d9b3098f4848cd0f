/*
 * Plays a short timeline through a PlayableDirector and checks the three things it drives: clips
 * that switch bound objects on and off, signals that call methods on a receiver, and the playhead
 * with its speed. The fixture puts director and receiver on one object and binds an inactive
 * object to each track, so an active object is the director's doing unless a test set it. Signals
 * are journalled with the device's frame number, which makes their timing exact. Muting is read
 * when the graph is built, which several tests depend on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/SignalReceiver.h"

namespace platform::testing {
namespace {

using render::PlayableDirector;
using render::TimelineAsset;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A two-second cut-scene: each role's camera on for the whole of it, a title in the middle second, and
// signals at the start, halfway and the end.
constexpr const char* CUTSCENE = R"({
  "name": "Intro",
  "duration": 2,
  "tracks": [
    {"name": "Driver", "clips": [{"start": 0, "duration": 2}]},
    {"name": "Shooter", "clips": [{"start": 0, "duration": 2}]},
    {"name": "Title", "clips": [{"start": 0.5, "duration": 1}]}
  ],
  "signals": [{"time": 0, "method": "Begin"}, {"time": 1, "method": "Halfway"}, {"time": 2, "method": "CutsceneEnded"}]
})";

class CutsceneManager : public Component, public render::SignalReceiver {
 public:
  CutsceneManager() {
    // Each handler captures its own name, a pointer to a string literal that lives as long as the
    // program. An entry such as "Halfway@10" joins that name to the frame in which the signal ran.
    for (const char* method : {"Begin", "Halfway", "CutsceneEnded"})
      AddSignal(method, [this, method] { journal.push_back(method + ("@" + std::to_string(Frame()))); });
  }
  // Counts the device's frames and does not start again with a new play, so a second play's
  // entries have higher numbers.
  static long long Frame() { return CurrentTime().FrameCount(); }
  std::vector<std::string> journal;
};

class PlayableDirectorTest : public ::testing::Test {
 protected:
  PlayableDirectorTest() {
    auto object = SceneObject::Create("Cutscene");
    manager = object->AddComponent<CutsceneManager>();
    director = object->AddComponent<PlayableDirector>();
    asset = std::make_shared<TimelineAsset>(TimelineAsset::FromJson(ParseJson(CUTSCENE)));
    // The fixture keeps its own pointer to the asset, so tests can mute tracks on the same
    // timeline that the director plays.
    director->SetPlayableAsset(asset);
    for (const char* name : {"Driver", "Shooter", "Title"}) {
      auto camera = SceneObject::Create(name);
      camera->SetActive(false);
      director->SetBinding(name, camera);
      objects.push_back(camera);
    }
  }
  // Frames of 0.1 s until play ends; the number of the frame it ended in.
  int PlayToTheEnd() {
    director->Play();
    for (int frame = 1; frame <= 100; ++frame) {
      fixture.Frame(0.1);
      if (!director->IsPlaying()) return frame;
    }
    // The limit of 100 frames stops a director that never ends from hanging the test; no row
    // expects -1.
    return -1;
  }

  DeviceFixture fixture;
  Ref<CutsceneManager> manager;
  Ref<PlayableDirector> director;
  std::shared_ptr<TimelineAsset> asset;
  std::vector<Ref<SceneObject>> objects;  // Driver, Shooter, Title
};

// A playable that is not a timeline, so that the dynamic_cast has something to refuse.
class OtherPlayable : public render::PlayableAsset {};

TEST_F(PlayableDirectorTest, TellsATimelineAndListsItsOutputTracks) {
  auto* timeline = dynamic_cast<TimelineAsset*>(director->GetPlayableAsset());
  ASSERT_NE(timeline, nullptr);
  std::vector<std::string> names;
  for (const auto& track : timeline->GetOutputTracks()) names.push_back(track.name);
  EXPECT_THAT(names, ElementsAre("Driver", "Shooter", "Title"));

  director->SetPlayableAsset(std::make_shared<OtherPlayable>());
  EXPECT_EQ(dynamic_cast<TimelineAsset*>(director->GetPlayableAsset()), nullptr);
}

TEST_F(PlayableDirectorTest, ClipsSwitchTheirObjectsOnWhileTheyRun) {
  director->Play();
  // Play applies the clips at time 0 at once, before any frame has run. The signal at time 0 waits
  // for the first frame, hence "Begin@1" below.
  EXPECT_TRUE(objects[0]->ActiveSelf());
  EXPECT_FALSE(objects[2]->ActiveSelf());
  for (int i = 0; i < 6; ++i) fixture.Frame(0.1);
  EXPECT_TRUE(objects[2]->ActiveSelf()) << "the title's clip runs from 0.5 s";
  // Sixteen frames in all put the playhead at about 1.6 s, past the end of the title's clip at
  // 1.5. The four after that reach the end at 2 s.
  for (int i = 0; i < 10; ++i) fixture.Frame(0.1);
  EXPECT_FALSE(objects[2]->ActiveSelf()) << "and ends at 1.5 s";
  for (int i = 0; i < 4; ++i) fixture.Frame(0.1);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_FALSE(objects[0]->ActiveSelf()) << "off once play ends";
  EXPECT_THAT(manager->journal, ElementsAre("Begin@1", "Halfway@10", "CutsceneEnded@20"));
}

struct SpeedCase {
  double speed;
  int endFrame;
};

class DirectorSpeedTest : public PlayableDirectorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(DirectorSpeedTest, RootSpeedKeptThroughPlaySetsWhenItEnds) {
  director->SetRootSpeed(GetParam().speed);
  EXPECT_EQ(PlayToTheEnd(), GetParam().endFrame);
  EXPECT_DOUBLE_EQ(director->RootSpeed(), GetParam().speed);
}

// The 2 s are covered in steps of 0.1 times the speed. At 1.3 a frame adds 0.13 s: fifteen frames
// reach 1.95 and the sixteenth 2.08, so play ends in frame 16.
INSTANTIATE_TEST_SUITE_P(Cases, DirectorSpeedTest,
                         ::testing::Values(SpeedCase{1, 20}, SpeedCase{1.3, 16}, SpeedCase{2, 10}));

TEST_F(PlayableDirectorTest, RebuildingTheGraphTakesTheMutingAndResetsTheSpeed) {
  director->SetRootSpeed(1.3);
  for (auto& track : asset->GetOutputTracks()) track.muted = track.name == "Shooter";
  objects[1]->SetActive(true);  // what the other role's device shows stays as it is
  director->RebuildGraph();
  EXPECT_DOUBLE_EQ(director->RootSpeed(), 1);
  // The speed has to be set again after the rebuild, which put it back to 1; otherwise play would
  // take 20 frames and not 16.
  director->SetRootSpeed(1.3);
  EXPECT_EQ(PlayToTheEnd(), 16);
  EXPECT_TRUE(objects[1]->ActiveSelf()) << "a muted track leaves its object alone";
  objects[1]->SetActive(false);
  director->Play();
  fixture.Frame(0.1);
  EXPECT_TRUE(objects[0]->ActiveSelf());
  EXPECT_FALSE(objects[1]->ActiveSelf());
}

TEST_F(PlayableDirectorTest, MutingWaitsForTheGraphToBeBuilt) {
  director->Play();
  // The graph is already built, so this flag has no effect until RebuildGraph, and the driver's
  // clip still runs.
  asset->GetOutputTracks()[0].muted = true;
  fixture.Frame(0.1);
  EXPECT_TRUE(objects[0]->ActiveSelf());
  director->RebuildGraph();
  // Stop normally switches off the objects of the running clips. The driver's track is muted by
  // now, so its object stays on.
  director->Stop();
  EXPECT_TRUE(objects[0]->ActiveSelf()) << "muted now: left as it was";
}

TEST_F(PlayableDirectorTest, TheEndSignalRunsOncePerPlay) {
  PlayToTheEnd();
  for (int i = 0; i < 10; ++i) fixture.Frame(0.1);
  PlayToTheEnd();
  // The first play ends in frame 20 and ten idle frames follow without signals, so the second
  // begins in frame 31 and ends in frame 50.
  EXPECT_THAT(manager->journal,
              ElementsAre("Begin@1", "Halfway@10", "CutsceneEnded@20", "Begin@31", "Halfway@40", "CutsceneEnded@50"));
}

TEST_F(PlayableDirectorTest, StopAndTimeZeroLeaveItReady) {
  director->SetRootSpeed(2);
  director->Play();
  for (int i = 0; i < 6; ++i) fixture.Frame(0.1);
  director->Stop();
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_DOUBLE_EQ(director->GetTime(), 0);
  EXPECT_FALSE(objects[0]->ActiveSelf());
  fixture.Frame(0.1);

  director->SetTime(0);
  manager->journal.clear();
  EXPECT_EQ(PlayToTheEnd(), 10) << "the whole timeline again, at the kept speed";
  // Seven frames have gone by: six of play and one after Stop. At speed 2 each frame adds 0.2 s,
  // so 1 s is reached in the fifth frame (7 + 5 = 12) and 2 s in the tenth (17).
  EXPECT_THAT(manager->journal, ElementsAre("Begin@8", "Halfway@12", "CutsceneEnded@17"));
}

TEST_F(PlayableDirectorTest, SetTimeMovesThePlayheadAndSkipsTheSignalsBetween) {
  director->Play();
  // The jump passes the signals at 0 and 1 without running them, but applies the clips at once:
  // the title's runs from 0.5 to 1.5.
  director->SetTime(1.2);
  EXPECT_TRUE(objects[2]->ActiveSelf());
  fixture.Frame(0.1);
  EXPECT_TRUE(manager->journal.empty());
  // A time past the end is cut to the duration of 2.
  director->SetTime(5);
  EXPECT_DOUBLE_EQ(director->GetTime(), 2);
}

TEST_F(PlayableDirectorTest, TimeScaleZeroHoldsIt) {
  director->Play();
  fixture.Frame(0.5);
  fixture.device.GetTime().SetTimeScale(0);
  for (int i = 0; i < 50; ++i) fixture.Frame(0.1);
  EXPECT_TRUE(director->IsPlaying());
  EXPECT_DOUBLE_EQ(director->GetTime(), static_cast<double>(0.5f));
  EXPECT_THAT(manager->journal, ElementsAre("Begin@1"));
}

TEST_F(PlayableDirectorTest, UnknownTracksUnboundTracksAndUnreceivedSignalsAreLoggedOnce) {
  director->SetBinding("Boss", objects[0]);
  director->SetBinding("Boss", objects[0]);
  // This object has no signal receiver and its director no bindings, so each track and each signal
  // gives it something to report.
  auto bare = SceneObject::Create("Bare")->AddComponent<PlayableDirector>();
  bare->SetPlayableAsset(asset);
  bare->Play();
  bare->RebuildGraph();
  // 2.5 s of frames outlast the timeline, so even the signal at its very end is tried.
  for (int i = 0; i < 25; ++i) fixture.Frame(0.1);
  const Logger& log = fixture.device.GetLog();
  EXPECT_TRUE(log.Contains(LogType::Warning, "unknown timeline track 'Boss'"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "'Driver'"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "unknown timeline signal method 'CutsceneEnded'"));
  // One for 'Boss' though it was bound twice, three for the unbound tracks though the graph was
  // rebuilt after Play, and three for the signals nobody receives.
  EXPECT_EQ(log.Count(LogType::Warning), 1 + 3 + 3) << "one line per name";
}

struct BadTimeline {
  const char* name;
  const char* json;
  const char* message;
};

class TimelineAssetValidationTest : public ::testing::TestWithParam<BadTimeline> {};

TEST_P(TimelineAssetValidationTest, RefusesFaultyDescriptions) {
  try {
    TimelineAsset::FromJson(ParseJson(GetParam().json));
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
  }
}

// A clip from 0.5 lasting 1 s would end at 1.5 in a timeline of 1 s. A signal may lie exactly on
// the end, as the cut-scene's last one at 2 does, so the faulty row places its signal well beyond
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineAssetValidationTest,
    ::testing::Values(
        BadTimeline{"NoDuration", R"({"name":"t","duration":0})", "'t' : duration must be"},
        BadTimeline{"RepeatedTrack", R"({"tracks":[{"name":"A"},{"name":"A"}]})", "track 'A' is repeated"},
        BadTimeline{"ClipPastTheEnd", R"({"duration":1,"tracks":[{"name":"A","clips":[{"start":0.5,"duration":1}]}]})",
                    "lies outside the duration"},
        BadTimeline{"EmptyClip", R"({"tracks":[{"name":"A","clips":[{"duration":0}]}]})", "not above 0 long"},
        BadTimeline{"SignalPastTheEnd", R"({"duration":1,"signals":[{"time":3,"method":"End"}]})",
                    "signal 'End' lies outside"},
        BadTimeline{"SignalWithoutMethod", R"({"signals":[{"time":0}]})", "no method name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::testing
