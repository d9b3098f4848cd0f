/*
 * Drives the pause, death and final score screens through their manager and reads back what a
 * player would see: visible paths, texts, alpha and button events. A test shows a screen with a
 * few fields set, usually steps a frame, then taps or queries by path. Time passes only through
 * the frames a test steps, so waits and fades are checked at chosen instants. The fade component
 * is also tested alone on a bare object, without the screens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/screens/ScreensFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "run/FadingScreen.h"
#include "run/LeavePopupManager.h"

namespace {

using Pause = GameplayRealtimeModel::PauseStateEnum;
using ::testing::Contains;
using ::testing::Not;

// Paths below the canvas. Tap takes them as they stand, while Shows and TextsUnder put CANVAS in
// front because the player wants the full path.
constexpr const char* PAUSE_VIEW = "PauseScreen/Content/PauseView";
constexpr const char* RESUME_VIEW = "PauseScreen/Content/ResumeView";
constexpr const char* LEAVE_POPUP = "PauseScreen/Content/LeavePopup";
constexpr const char* DEATH_FADING = "DeathScreen/Content/FadingContent";
// As data/screens.json has it.
constexpr double DEATH_FADE_SECONDS = 0.5;

struct RunScreens : ScreensFixture {
  PauseScreen& Pause() { return *manager->PauseScreenRef(); }
  DeathScreen& Death() { return *manager->DeathScreenRef(); }
  // Reads the canvas group on the fading content itself, so a fade can be followed separately from
  // whether the screen counts as visible.
  float DeathAlpha() { return Death()._fadingContent->GetComponent<platform::ui::CanvasGroup>()->Alpha(); }
  bool Shows(const std::string& path) { return player.IsVisible(std::string(CANVAS) + path); }
  std::vector<std::string> TextsUnder(const std::string& path) {
    return player.VisibleTexts(std::string(CANVAS) + path);
  }
};

TEST(PauseScreenTest, ShowsPlainNumbersTheMatesMarkAndThePauseView) {
  for (bool pausedByMate : {false, true}) {
    SCOPED_TRACE(pausedByMate);
    RunScreens f;
    f.manager->ShowPauseScreen({.score = 12345, .earnedCoins = 1500, .pausedByMate = pausedByMate});
    f.Frame();
    EXPECT_TRUE(f.Visible("PauseScreen"));
    EXPECT_TRUE(f.Shows(PAUSE_VIEW));
    EXPECT_FALSE(f.Shows(RESUME_VIEW));
    EXPECT_FALSE(f.Shows(LEAVE_POPUP));
    const auto texts = f.TextsUnder(PAUSE_VIEW);
    EXPECT_THAT(texts, Contains("12345"));
    EXPECT_THAT(texts, Contains("1500"));
    // The mark is tied to the flag in both directions, so it must be absent when the player paused
    // and present when the mate did.
    EXPECT_EQ(f.Shows(std::string(PAUSE_VIEW) + "/WhoPaused"), pausedByMate);
  }
}

TEST(PauseScreenTest, ItsButtonsRaiseTheirEvents) {
  RunScreens f;
  int resume = 0;
  int settings = 0;
  f.Pause().OnResumeClickEvent.Subscribe([&] { ++resume; });
  f.Pause().OnSettingsClickEvent.Subscribe([&] { ++settings; });
  f.manager->ShowPauseScreen({});
  f.Frame();

  ASSERT_TRUE(f.Tap(std::string(PAUSE_VIEW) + "/ResumeButton"));
  ASSERT_TRUE(f.Tap(std::string(PAUSE_VIEW) + "/SettingsButton"));
  EXPECT_EQ(resume, 1);
  EXPECT_EQ(settings, 1);
  EXPECT_FALSE(f.Shows(LEAVE_POPUP));
  // Leave is tapped last because its popup covers the pause view, and the other buttons could not
  // be reached afterwards.
  ASSERT_TRUE(f.Tap(std::string(PAUSE_VIEW) + "/LeaveButton"));
  EXPECT_TRUE(f.Shows(LEAVE_POPUP));
}

// OK raises the leave each press while the popup stays open; cancel and close only close it; the screen's
// Hide closes it too.
TEST(PauseScreenTest, TheLeavePopupAsksEachOkAndClosesOnItsOtherButtons) {
  RunScreens f;
  int leaves = 0;
  f.Pause().OnLeaveGameClickEvent.Subscribe([&] { ++leaves; });
  f.manager->ShowPauseScreen({});
  f.Frame();
  const std::string popup = LEAVE_POPUP;

  for (const char* closer : {"LeaveCancelButton", "LeaveCloseButton"}) {
    SCOPED_TRACE(closer);
    ASSERT_TRUE(f.Tap(std::string(PAUSE_VIEW) + "/LeaveButton"));
    ASSERT_TRUE(f.Tap(popup + "/" + closer));
    EXPECT_FALSE(f.Shows(popup));
  }
  EXPECT_EQ(leaves, 0);

  ASSERT_TRUE(f.Tap(std::string(PAUSE_VIEW) + "/LeaveButton"));
  ASSERT_TRUE(f.Tap(popup + "/LeaveOkButton"));
  // The second tap lands only if the first one left the popup open, so the count of 2 also proves
  // that OK does not close it.
  ASSERT_TRUE(f.Tap(popup + "/LeaveOkButton"));
  EXPECT_EQ(leaves, 2);
  EXPECT_TRUE(f.Shows(popup));
  EXPECT_FALSE(f.Tap(std::string(PAUSE_VIEW) + "/ResumeButton")) << "the popup covers the pause view";

  f.manager->HidePauseScreen();
  f.manager->ShowPauseScreen({});
  EXPECT_FALSE(f.Shows(popup));
}

TEST(PauseScreenTest, EachResumeMarkFollowsItsOwnSlotWhileItsPlayerIsInTheRoom) {
  // Lightnings depend on the local pair alone and the clock on the mate's pair alone: a mark is on
  // when that slot is ResumeRequested and its player is connected. With both slots ResumeRequested
  // but the local player gone, only the clock shows. Resuming and Resumed light nothing.
  struct Row {
    Pause local;
    bool localConnected;
    Pause mate;
    bool mateConnected;
    bool lightnings;
    bool clock;
  } rows[] = {
      {Pause::Paused, true, Pause::Paused, true, false, false},
      {Pause::ResumeRequested, true, Pause::Paused, true, true, false},
      {Pause::Paused, true, Pause::ResumeRequested, true, false, true},
      {Pause::ResumeRequested, true, Pause::ResumeRequested, true, true, true},
      {Pause::ResumeRequested, false, Pause::ResumeRequested, true, false, true},
      {Pause::ResumeRequested, true, Pause::ResumeRequested, false, true, false},
      {Pause::Resuming, true, Pause::Resumed, true, false, false},
  };
  // One screen serves all the rows, so a row also checks that marks lit by the row before go out
  // again: the lightnings of the second row must be off in the third.
  RunScreens f;
  f.manager->ShowPauseScreen({});
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.local) << row.localConnected << " "
                                    << static_cast<int>(row.mate) << row.mateConnected);
    f.Pause().UpdateResumeButtonDisplay(row.local, row.localConnected, row.mate, row.mateConnected);
    EXPECT_EQ(f.Shows(std::string(PAUSE_VIEW) + "/ResumeLightnings"), row.lightnings);
    EXPECT_EQ(f.Shows(std::string(PAUSE_VIEW) + "/ResumeClock"), row.clock);
  }
}

TEST(PauseScreenTest, TheCountdownViewHoldsUntilTheNextShowOrHide) {
  RunScreens f;
  f.manager->ShowPauseScreen({});
  f.Pause().HidePauseItemsForResume();
  f.Pause().UpdateResumeTimerText(3);
  EXPECT_FALSE(f.Shows(PAUSE_VIEW));
  EXPECT_TRUE(f.Shows(RESUME_VIEW));
  EXPECT_EQ(f.player.TextOf(std::string(ScreensFixture::CANVAS) + RESUME_VIEW + "/ResumeTimer"), "3");

  f.manager->ShowPauseScreen({});
  EXPECT_TRUE(f.Shows(PAUSE_VIEW));
  EXPECT_FALSE(f.Shows(RESUME_VIEW));

  f.Pause().HidePauseItemsForResume();
  f.manager->HidePauseScreen();
  // Show is called on the screen itself, not through the manager as above, so this covers the path
  // where Hide comes between the countdown and the next showing.
  f.Pause().Show();
  EXPECT_FALSE(f.Shows(RESUME_VIEW));
}

TEST(DeathScreenTest, AppearsAfterHalfASecondOfRealTimeAtTimeScaleZeroAndFadesIn) {
  RunScreens f;
  // With the time scale at 0, scaled time stands still, so both the wait and the fade can only
  // progress on real time.
  f.device.GetTime().SetTimeScale(0);
  f.manager->ShowDeathScreen({.score = 12345, .earnedCoins = 1500, .totalCoins = 1234567, .fadeInOnShow = true});
  f.Frame(0.4);
  EXPECT_FALSE(f.Visible("DeathScreen"));

  // The frames now add up to 0.55 s, past the half second. Alpha is still 0 on the frame that
  // shows the screen, so the surplus 0.05 s is not counted into the fade.
  f.Frame(0.15);
  ASSERT_TRUE(f.Visible("DeathScreen"));
  EXPECT_EQ(f.DeathAlpha(), 0);
  f.Frame(DEATH_FADE_SECONDS / 2);
  EXPECT_GT(f.DeathAlpha(), 0);
  EXPECT_LT(f.DeathAlpha(), 1);
  f.Frame(DEATH_FADE_SECONDS / 2);
  // One more frame lets the fade settle at exactly 1, without relying on the two halves summing
  // precisely to the duration.
  f.Frame();
  EXPECT_EQ(f.DeathAlpha(), 1);

  const auto texts = f.TextsUnder(DEATH_FADING);
  // This screen groups thousands with spaces, unlike the pause and final score screens, which
  // print the bare digits.
  EXPECT_THAT(texts, Contains("12 345"));
  EXPECT_THAT(texts, Contains("1 500"));
  EXPECT_THAT(texts, Contains("1 234 567"));
  EXPECT_THAT(texts, Not(Contains("NEW BEST SCORE!")));
}

TEST(DeathScreenTest, TheBestMarkAndTheReturnButton) {
  RunScreens f;
  int returns = 0;
  f.Death().OnReturnToLobbyClickEvent.Subscribe([&] { ++returns; });
  f.manager->ShowDeathScreen({.score = 10, .isBestScore = true});
  f.Frame(0.5);
  EXPECT_THAT(f.TextsUnder(DEATH_FADING), Contains("NEW BEST SCORE!"));
  EXPECT_EQ(f.DeathAlpha(), 1) << "shown without a fade when not asked";
  ASSERT_TRUE(f.Tap(std::string(DEATH_FADING) + "/ReturnLobbyButton"));
  EXPECT_EQ(returns, 1);
}

// Each Show waits on its own: hidden between the two ends, the content is shown again at the second.
TEST(DeathScreenTest, ASecondShowStartsASecondWait) {
  RunScreens f;
  // The first wait ends at 0.5 s and the second, begun at 0.3 s, at 0.8 s. The checks fall at 0.55
  // (shown), 0.70 (still hidden after Hide) and 0.85 (shown again), so Hide does not cancel a wait
  // that is running.
  f.Death().Show();
  f.Frame(0.3);
  f.Death().Show();
  f.Frame(0.25);
  EXPECT_TRUE(f.Visible("DeathScreen"));
  f.Death().Hide();
  f.Frame(0.15);
  EXPECT_FALSE(f.Visible("DeathScreen"));
  f.Frame(0.15);
  EXPECT_TRUE(f.Visible("DeathScreen"));
}

TEST(FadingScreenTest, ADurationOfZeroOrLessShowsAtOnce) {
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    platform::testing::DeviceFixture f;
    auto object = platform::SceneObject::Create("Fading");
    auto group = object->AddComponent<platform::ui::CanvasGroup>();
    auto fading = object->AddComponent<FadingScreen>();
    fading->canvasFadeDuration = duration;
    // Starting from 0.3 and stepping no frame means the 1 can only come from StartFadeIn itself.
    group->SetAlpha(0.3f);
    fading->StartFadeIn();
    EXPECT_EQ(group->Alpha(), 1);
  }
}

TEST(FinalScoreScreenTest, ShowsThePlainScoreAndTheBestMark) {
  for (bool best : {false, true}) {
    SCOPED_TRACE(best);
    RunScreens f;
    f.manager->ShowFinalScoreScreen({.score = 4321, .isBest = best});
    // Read without stepping a frame, so the texts must be set within the show call.
    const auto texts = f.TextsUnder("FinalScoreScreen");
    EXPECT_THAT(texts, Contains("4321"));
    EXPECT_EQ(::testing::Value(texts, Contains("NEW BEST SCORE!")), best);
  }
}

}  // namespace
