#include <gtest/gtest.h>

#include "RunDuoSupport.h"
#include "app/audio/MusicEvents.h"
#include "run/IntroManager.h"

namespace run::testing {
namespace {

using S = QyrPlayerStateEnum;

// A run's intros, with each device's cut-scene and ready-go ends counted and the moments they came at.
struct IntroDuo : RunDuo {
  int cutsceneEnds[2] = {0, 0};
  int readyGoEnds[2] = {0, 0};
  double introStart[2] = {-1, -1};
  double cutsceneEnd[2] = {-1, -1};

  IntroDuo() {
    for (int device = 0; device < 2; ++device)
      On(device, [&, device] {
        Cutscene(device).OnCutSceneEndedEvent.Subscribe([this, device] {
          ++cutsceneEnds[device];
          cutsceneEnd[device] = harness->Now();
        });
        Find<IntroManager>(device)->OnIntroFinishedEvent.Subscribe([this, device] { ++readyGoEnds[device]; });
      });
  }

  bool Drives(int device) { return Players(device).IsLocalPlayerDriver(); }
  platform::render::PlayableDirector& Director(int device) { return *Cutscene(device).playableDirector; }
  platform::camerarig::TrackedDolly& Dolly(int device) {
    return *Cutscene(device).cutsceneCam->GetComponent<platform::camerarig::TrackedDolly>();
  }
  // Whether the timeline's track of that name shows its object now.
  bool TrackShown(int device, const char* track) {
    return On(device, [&] { return Cutscene(device).GetSceneObject().FindChild(track)->ActiveSelf(); });
  }
  void ExpectTheRolesIntro(int device) {
    SCOPED_TRACE(device);
    const bool drives = Drives(device);
    EXPECT_TRUE(Director(device).IsPlaying());
    EXPECT_EQ(Director(device).RootSpeed(), drives ? 1.0 : CutsceneIntroManager::SHOOTER_CUTSCENE_SPEED);
    EXPECT_EQ(TrackShown(device, "ShooterShots"), !drives);
    EXPECT_EQ(TrackShown(device, "DriverShots"), drives);
    EXPECT_TRUE(Cutscene(device).cutsceneCam->Enabled());
    EXPECT_EQ(Cutscene(device).cutsceneCam->LookAt(), Car(device)->GetSceneObjectRef());
  }
};

// Each device plays its role's track, the shooter's at 1.3 times the authored speed, to the theme in its run
// state; the cut-scene and the ready-go each end once, leaving the director stopped at 0 and the camera and the
// ready-go object off.
TEST(IntroTest, EachDevicePlaysItsRolesTrackAtItsRolesSpeedAndEachStageEndsOnce) {
  IntroDuo duo;
  duo.PressPlayAndJoin();
  duo.WaitFor(
      [&] {
        for (int device = 0; device < 2; ++device)
          if (duo.introStart[device] < 0 && duo.State(device) == S::Intro) duo.introStart[device] = duo.harness->Now();
        return duo.introStart[0] >= 0 && duo.introStart[1] >= 0;
      },
      "both intros under way");
  duo.StepFor(0.2);
  ASSERT_NE(duo.Drives(0), duo.Drives(1));
  for (int device = 0; device < 2; ++device) {
    duo.ExpectTheRolesIntro(device);
    duo.On(device, [] {
      auto music = MusicEvents::instance();
      ASSERT_TRUE(music);
      EXPECT_TRUE(music->IsMainMusicPlaying());
      EXPECT_EQ(music->currentState, MusicEvents::MusicState::MainGame) << "the theme in its run state";
    });
  }

  duo.WaitFor([&] { return duo.BothPlaying(); }, "both devices playing");
  duo.StepFor(3);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.cutsceneEnds[device], 1);
    EXPECT_EQ(duo.readyGoEnds[device], 1);
    const double authored = duo.Drives(device) ? 2.0 : 2.0 / CutsceneIntroManager::SHOOTER_CUTSCENE_SPEED;
    EXPECT_NEAR(duo.cutsceneEnd[device] - duo.introStart[device], authored, 0.1);
    EXPECT_FALSE(duo.Director(device).IsPlaying());
    EXPECT_EQ(duo.Director(device).GetTime(), 0);
    EXPECT_FALSE(duo.Cutscene(device).cutsceneCam->Enabled());
    EXPECT_FALSE(duo.TrackShown(device, "ShooterShots"));
    EXPECT_FALSE(duo.TrackShown(device, "DriverShots"));
    EXPECT_FALSE(duo.On(device, [&] { return duo.Find<IntroManager>(device)->readyYeahGoGo->ActiveSelf(); }));
    EXPECT_EQ(duo.Errors(device, ""), 0);
  }
}

// At every intro the driver's camera starts at the end of the dolly path and the shooter's is left where it
// is; a device whose role changed since its last intro plays the other track at the other speed.
TEST(IntroTest, EveryIntroPutsTheDriversCameraAtThePathsEndAndFollowsTheCurrentRole) {
  IntroDuo duo;
  duo.StartRun();
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    auto& dolly = duo.Dolly(device);
    EXPECT_EQ(dolly.PathPosition(), duo.Drives(device) ? dolly.Path()->PathLength() : 0.0f);
  }

  for (int device = 0; device < 2; ++device)
    duo.On(device, [&] {
      duo.Dolly(device).SetPathPosition(1);
      duo.Players(device).SwitchLocalPlayerRole();
      // What the controller does when the car is announced during an intro.
      duo.Cutscene(device).PlayIntro(duo.Car(device)->GetSceneObjectRef());
    });
  duo.StepFor(0.2);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    auto& dolly = duo.Dolly(device);
    EXPECT_EQ(dolly.PathPosition(), duo.Drives(device) ? dolly.Path()->PathLength() : 1.0f);
    duo.ExpectTheRolesIntro(device);
  }
  duo.StepFor(2.5);
  EXPECT_EQ(duo.cutsceneEnds[0], 2);
  EXPECT_EQ(duo.cutsceneEnds[1], 2);
}

}  // namespace
}  // namespace run::testing
