/*
 * Checks how the loading screen fades, how a static flag holds it open, and how its progress bar
 * settles on the latest value it was given. The tests show and hide it through the manager or
 * through its class-level calls, advance a number of frames, then read alpha, fill and text.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "platform/engine/Time.h"

namespace {

// The scene's fade lasts 0.5 s: 50 ticks of 0.01 s, one per frame at 60 frames a second.
constexpr int FADE_FRAMES = 50;

struct LoadingScreenTest : ::testing::Test, ScreensFixture {
  // The flag is static and outlives a test, so it is cleared here, which also happens when an
  // assertion has ended the test early.
  ~LoadingScreenTest() override { LoadingScreen::PreventClosing = false; }
  LoadingScreen& Loading() { return *manager->_loadingScreen; }
  float BlackAlpha() { return Loading().blackBackgroundCanvasGroup->Alpha(); }
};

TEST_F(LoadingScreenTest, FadesInOnRealTimeAndOutWithTheLaunchBackground) {
  // At scale 0 a fade driven by scaled time would never move.
  device.GetTime().SetTimeScale(0);
  EXPECT_FLOAT_EQ(Loading().Alpha(), 0);
  EXPECT_FLOAT_EQ(BlackAlpha(), 1);

  manager->ShowLoadingScreen("");
  Frames(FADE_FRAMES / 2);
  EXPECT_NEAR(Loading().Alpha(), 0.5f, 0.05f);
  Frames(FADE_FRAMES);
  EXPECT_FLOAT_EQ(Loading().Alpha(), 1);
  EXPECT_FLOAT_EQ(BlackAlpha(), 1);
  EXPECT_TRUE(player.IsVisible(std::string(CANVAS) + "LoadingScreen/Content/Step"));

  manager->HideLoadingScreen();
  Frames(FADE_FRAMES / 2);
  // On the way out the black background follows the screen's own alpha, so the two leave together.
  EXPECT_NEAR(BlackAlpha(), Loading().Alpha(), 1e-6f);
  Frames(FADE_FRAMES);
  EXPECT_FLOAT_EQ(Loading().Alpha(), 0);
  EXPECT_FLOAT_EQ(BlackAlpha(), 0);
  // A faded-out screen still counts as shown, so alpha, not IsShown, tells whether it can be seen.
  EXPECT_TRUE(Loading().IsShown());

  // Nothing raises the launch background again.
  manager->ShowLoadingScreen("");
  Frames(FADE_FRAMES + 10);
  EXPECT_FLOAT_EQ(BlackAlpha(), 0);
}

TEST_F(LoadingScreenTest, RegistryHideWhilePreventedOnlyLetsTouchesThrough) {
  manager->ShowLoadingScreen("");
  Frames(FADE_FRAMES + 10);
  LoadingScreen::PreventClosing = true;

  manager->HideLoadingScreen();
  Frames(FADE_FRAMES + 10);

  auto group = Loading().GetComponent<platform::ui::CanvasGroup>();
  // The prevented hide leaves alpha at 1 but still stops the screen from blocking touches.
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(Loading().Alpha(), 1);
}

TEST_F(LoadingScreenTest, ClassLevelHideWhilePreventedLetsAFadeInFinish) {
  LoadingScreen::ShowOld("ignored");
  // 10 of the 50 fade frames bring alpha to about 0.2, so the prevented hide arrives in the middle
  // of the fade.
  Frames(10);
  LoadingScreen::PreventClosing = true;

  LoadingScreen::HideOld();
  Frames(FADE_FRAMES);

  EXPECT_FLOAT_EQ(Loading().Alpha(), 1);
  LoadingScreen::PreventClosing = false;
  LoadingScreen::HideOld();
  Frames(FADE_FRAMES + 10);
  EXPECT_FLOAT_EQ(Loading().Alpha(), 0);
}

TEST_F(LoadingScreenTest, ProgressSetsTheStepAtOnceAndAnimatesTheBar) {
  Loading().UpdateProgressBar(0.125f, "Loading Inventory");
  EXPECT_EQ(Loading()._loadingStepText->GetText(), "Loading Inventory");

  Frames(70);
  EXPECT_FLOAT_EQ(Loading()._progressBarFill->FillAmount(), 0.125f);
  // 12.5 rounds to the even neighbour.
  EXPECT_EQ(Loading()._percentText->GetText(), "12%");

  Loading().UpdateProgressBar(0.375f, "Loading Missions");
  Frames(70);
  // 0.375 gives 37.5, whose even neighbour is 38, so this tie goes up where 12.5 went down.
  EXPECT_EQ(Loading()._percentText->GetText(), "38%");
}

TEST_F(LoadingScreenTest, ASecondProgressWhileTheFirstRunsEndsOnTheSecondValue) {
  Loading().UpdateProgressBar(1.0f, "Loading Lobby");
  // Stops the first animation partway; the two assertions below make sure it has started and not
  // finished.
  Frames(15);
  float reached = Loading()._progressBarFill->FillAmount();
  ASSERT_GT(reached, 0.0f);
  ASSERT_LT(reached, 1.0f);

  Loading().UpdateProgressBar(0.1f, "Logging in to Account");
  Frame();
  // The second starts from the fill the first has reached, not from 0.
  EXPECT_GT(Loading()._progressBarFill->FillAmount(), reached - 0.05f);

  Frames(70);
  EXPECT_FLOAT_EQ(Loading()._progressBarFill->FillAmount(), 0.1f);
  EXPECT_EQ(Loading()._percentText->GetText(), "10%");
}

TEST(LoadingScreenWithoutInstanceTest, ClassLevelShowAndHideLogErrors) {
  platform::testing::DeviceFixture f;
  LoadingScreen::ShowOld("");
  LoadingScreen::HideOld();
  EXPECT_TRUE(f.device.GetLog().Contains(platform::LogType::Error, "LoadingScreen::Show : Instance is null"));
  EXPECT_TRUE(f.device.GetLog().Contains(platform::LogType::Error, "LoadingScreen::Hide : Instance is null"));
}

}  // namespace
