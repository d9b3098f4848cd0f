/*
 * Plays the coaching animations in stepped time and checks positions, scales, alphas and callbacks
 * at chosen moments. A test builds an animation on the fixture's canvas, calls Init to put it in
 * its rest pose, starts it and then moves the clock through the fixture. Animations that end by
 * themselves share one table, used both for when the callback comes and for its absence after a
 * kill. The shoot and tilt animations repeat until stopped, so their tests also check that no
 * tween is left active.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "online/PlayersManager.h"
#include "platform/engine/Quaternion.h"
#include "platform/tween/TweenManager.h"
#include "run/coaching/CoachingTestSupport.h"
#include "run/coaching/HorizontalTextAnimation.h"
#include "run/coaching/NiceAnimation.h"
#include "run/coaching/ShootAnimation.h"
#include "run/coaching/TextIncentiveAnimation.h"
#include "run/coaching/TiltAnimation.h"

namespace {

using coaching::testing::CoachingFixture;

// Starts one of the self-ending animations on a fresh fixture with a counting callback; answers the thumb or
// badge image whose fade shows, when there is one.
using Starter = std::function<platform::ui::Image*(CoachingFixture&, std::function<void()>)>;

struct EndingCase {
  const char* name;
  Starter start;
  double end;        // seconds from the call to the callback
  float thumbAlpha;  // at the end; negative when the animation has no thumb
};

// The image is read after this local handle is gone, so the objects must be kept alive by the
// scene the fixture holds. The tutoComplete flag decides whether the thumb shows, not how long the
// banner lasts.
platform::ui::Image* Banner(CoachingFixture& fixture, std::function<void()> done, bool tutoComplete) {
  auto banner = BuildHorizontalTextAnimation(fixture.canvas, fixture.config);
  banner->Init();
  banner->Animate("GET READY", false, std::move(done), tutoComplete);
  return banner->thumb.Get();
}

const EndingCase ENDING_CASES[] = {
    // In 0.5 s, held 1 s while the thumb scales, out 0.5 s, with or without the thumb.
    {"banner with thumb", [](auto& f, auto done) { return Banner(f, std::move(done), true); }, 2.0, 1},
    {"banner without thumb", [](auto& f, auto done) { return Banner(f, std::move(done), false); }, 2.0, 0},
    {"praise badge",
     [](auto& f, auto done) {
       auto nice = BuildNiceAnimation(f.canvas, f.config);
       nice->Init();
       nice->Animate(std::move(done));
       return nice->thumb.Get();
     },
     2.0, 1},
    // Success 0.5 s then the fade-out 0.25 s, with no AnimateIn before.
    {"coaching text success",
     [](auto& f, auto done) -> platform::ui::Image* {
       // Takes 0.5 + 0.25 = 0.75 s. There is no thumb to answer, so null makes the test skip the
       // alpha check.
       auto incentive = BuildTextIncentiveAnimation(f.canvas, f.config);
       incentive->Init();
       incentive->AnimateSuccess(std::move(done));
       return nullptr;
     },
     0.75, -1},
};

TEST(CoachingAnimationsTest, EachCallbackRunsOnceAtTheEndOfTheWholeAnimation) {
  for (const auto& row : ENDING_CASES) {
    SCOPED_TRACE(row.name);
    // A fresh fixture for each row keeps tweens and elapsed time from one animation out of the
    // next.
    CoachingFixture fixture;
    int calls = 0;
    platform::ui::Image* thumb = row.start(fixture, [&] { ++calls; });
    // Stops one frame short of the end, then steps that last frame: the callback is pinned to a
    // single frame, neither early nor late.
    fixture.Seconds(row.end - coaching::testing::FRAME);
    EXPECT_EQ(calls, 0);
    fixture.Seconds(coaching::testing::FRAME);
    EXPECT_EQ(calls, 1);
    if (thumb) EXPECT_FLOAT_EQ(thumb->Alpha(), row.thumbAlpha);
    // Three more seconds outlast the longest row, so a repeated callback or a leftover tween would
    // show here.
    fixture.Seconds(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform::tween::TweenManager::Current().ActiveCount(), 0u);
  }
}

TEST(CoachingAnimationsTest, NoCallbackRunsOnceTheAnimationIsKilled) {
  for (const auto& row : ENDING_CASES) {
    // One kill falls inside the opening 0.5 s phase, the other on the last frame before the
    // callback is due. In both cases killing must drop the callback rather than complete the
    // animation.
    for (double killAt : {0.25, row.end - coaching::testing::FRAME}) {
      SCOPED_TRACE(std::string(row.name) + " killed at " + std::to_string(killAt));
      CoachingFixture fixture;
      int calls = 0;
      row.start(fixture, [&] { ++calls; });
      fixture.Seconds(killAt);
      platform::tween::TweenManager::Current().KillAll();
      fixture.Seconds(3);
      EXPECT_EQ(calls, 0);
    }
  }
}

TEST(CoachingAnimationsTest, OnceInterfaceTweensIgnoreTheTimeScaleTheCoachingPlaysInAFrozenGame) {
  CoachingFixture fixture;
  platform::tween::TweenManager::Current().SetDefaultIndependentUpdate(true);
  // Scaled time now stands still, so a callback after 2 s can come only from tweens that run on
  // unscaled time.
  fixture.device.device.GetTime().SetTimeScale(0);
  int calls = 0;
  Banner(
      fixture, [&] { ++calls; }, true);
  fixture.Seconds(2);
  EXPECT_EQ(calls, 1);
}

TEST(CoachingAnimationsTest, TheBannerRestsOffTheLeftEdgeAndComesBackToItsPlace) {
  CoachingFixture fixture;
  auto banner = BuildHorizontalTextAnimation(fixture.canvas, fixture.config);
  auto& container = banner->container->GetTransform();
  // Must be set before Init, which moves the container off screen; x = 40 is the place the banner
  // has to come back to.
  container.SetPosition({40, 300, 0});
  banner->Init();
  EXPECT_FLOAT_EQ(container.Position().x, -static_cast<float>(platform::render::Screen::Width()));
  EXPECT_EQ(banner->thumb->GetTransform().LocalScale(), platform::Vector3(5, 5, 5));
  banner->Animate("GET READY", true, {}, true);
  EXPECT_EQ(banner->text->PlainText(), "GET READY");
  // 0.5 s sliding in and 1 s held: the banner is still in place and the thumb has just finished
  // shrinking from 5 to 1. The remaining 0.5 s takes the banner off to the left again.
  fixture.Seconds(1.5);
  EXPECT_FLOAT_EQ(container.Position().x, 40);
  EXPECT_EQ(banner->thumb->GetTransform().LocalScale(), platform::Vector3::One());
  fixture.Seconds(0.5);
  EXPECT_FLOAT_EQ(container.Position().x, -static_cast<float>(platform::render::Screen::Width()));
}

TEST(CoachingAnimationsTest, TheShootIconTakesThePinkSpriteOnlyForAPinkPlayer) {
  // The Undefined row shows that blue is the fallback and not a sprite tied to the blue player.
  const struct {
    PlayerColor color;
    const char* sprite;
  } rows[] = {{PlayerColor::Pink, "Coaching_ShootPink"},
              {PlayerColor::Blue, "Coaching_ShootBlue"},
              {PlayerColor::Undefined, "Coaching_ShootBlue"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(platform::EnumToString(row.color));
    CoachingFixture fixture;
    PlayersManager::Instance().SetLocalPlayerColor(row.color);
    auto shoot = BuildShootAnimation(fixture.canvas, fixture.config);
    shoot->Init();
    EXPECT_FALSE(shoot->shoot->GetSceneObject().ActiveSelf());
    shoot->Animate();
    EXPECT_TRUE(shoot->shoot->GetSceneObject().ActiveSelf());
    EXPECT_EQ(shoot->shoot->SpriteName(), row.sprite);
  }
}

TEST(CoachingAnimationsTest, TheShootPulseRepeatsUntilStopShrinksEverythingAway) {
  CoachingFixture fixture;
  auto shoot = BuildShootAnimation(fixture.canvas, fixture.config);
  shoot->Init();
  shoot->Animate();
  // Pause 0.5 s, pulse out 0.5 s, back in 0.25 s: the second pulse is under way at 1.5 s.
  fixture.Seconds(1.25);
  EXPECT_EQ(shoot->shoot->GetTransform().LocalScale(), platform::Vector3::One());
  EXPECT_FLOAT_EQ(shoot->circle->Alpha(), 1);
  // Now 2 s in, 0.75 s into the second round: its 0.5 s pause is over and the pulse is halfway
  // out, so the circle is partly faded.
  fixture.Seconds(0.75);
  EXPECT_LT(shoot->circle->Alpha(), 1);
  shoot->Stop();
  EXPECT_FALSE(shoot->IsAnimating());
  EXPECT_FALSE(shoot->shoot->GetSceneObject().ActiveSelf());
  // Taken after Stop and compared again later: an unchanged alpha shows that the pulse was cut off
  // where it stood, while the phone went on shrinking.
  const float circleAlpha = shoot->circle->Alpha();
  fixture.Seconds(0.25);
  EXPECT_EQ(shoot->phone->GetTransform().LocalScale(), platform::Vector3::Zero());
  EXPECT_FLOAT_EQ(shoot->circle->Alpha(), circleAlpha);
  // Longer than two rounds of 1.25 s, so a loop that had survived Stop would still be counted.
  fixture.Seconds(3);
  EXPECT_EQ(platform::tween::TweenManager::Current().ActiveCount(), 0u);
}

TEST(CoachingAnimationsTest, TheTiltStoppedBetweenTwoSwingsStopsAtOnceAndShrinksIn0_3s) {
  CoachingFixture fixture;
  auto tilt = BuildTiltAnimation(fixture.canvas, fixture.config);
  tilt->Init();
  tilt->AnimateCrosshair();
  EXPECT_EQ(tilt->centerItem->SpriteName(), "Coaching_Crosshair");
  // 0.25 s covers the 0.2 s growth; then a 0.5 s swing to +15° and a quarter of a second of the swing back.
  fixture.Seconds(0.5);
  // TargetAngle tells where the swing is heading, not the current tilt: at 0.5 s the phone is
  // still on its way to 15, and at 1 s it is already heading for -15.
  EXPECT_FLOAT_EQ(tilt->TargetAngle(), 15);
  fixture.Seconds(0.5);
  EXPECT_FLOAT_EQ(tilt->TargetAngle(), -15);
  // The pose is recorded in mid-swing, with no time passing before AnimateOut, so it is exactly
  // where the swing has to freeze.
  const platform::Quaternion rotation = tilt->phone->GetTransform().LocalRotation();
  const float centerX = tilt->centerItem->GetTransform().LocalPosition().x;
  tilt->AnimateOut();
  // Samples at 0.25 s and 0.5 s bracket the 0.3 s shrink: something is left at the first and
  // nothing at the second.
  fixture.Seconds(0.25);
  EXPECT_GT(tilt->phone->GetTransform().LocalScale().x, 0);
  fixture.Seconds(0.25);
  EXPECT_EQ(tilt->phone->GetTransform().LocalScale(), platform::Vector3::Zero());
  // Long enough for several more swings of 0.5 s. The unchanged rotation and centre position show
  // that the phone neither finished its swing nor began another.
  fixture.Seconds(2);
  EXPECT_TRUE(tilt->phone->GetTransform().LocalRotation() == rotation);
  EXPECT_FLOAT_EQ(tilt->centerItem->GetTransform().LocalPosition().x, centerX);
  EXPECT_FLOAT_EQ(tilt->TargetAngle(), -15);
  EXPECT_EQ(platform::tween::TweenManager::Current().ActiveCount(), 0u);
}

TEST(CoachingAnimationsTest, TheTiltSwingsTheCentreItemAgainstThePhone) {
  CoachingFixture fixture;
  auto tilt = BuildTiltAnimation(fixture.canvas, fixture.config);
  tilt->Init();
  tilt->AnimateCar();
  EXPECT_EQ(tilt->centerItem->SpriteName(), "Coaching_Car");
  fixture.Seconds(0.25);  // grown and swinging from this frame on
  fixture.Seconds(0.5);
  EXPECT_NEAR(tilt->phone->GetTransform().LocalEulerAngles().z, 15, 1e-3);
  EXPECT_FLOAT_EQ(tilt->centerItem->GetTransform().LocalPosition().x, -10);
  fixture.Seconds(0.5);
  // Euler angles are read in the range 0 to 360, so a tilt of -15 shows as 345. The centre item
  // moves the other way: -10 at +15 degrees and 10 at -15.
  EXPECT_NEAR(tilt->phone->GetTransform().LocalEulerAngles().z, 345, 1e-3);
  EXPECT_FLOAT_EQ(tilt->centerItem->GetTransform().LocalPosition().x, 10);
  // A new start snaps back to the rest pose.
  tilt->AnimateCar();
  // Read with no time passed since the restart, so the scale is zero because the growth begins
  // again from nothing.
  EXPECT_EQ(tilt->phone->GetTransform().LocalScale(), platform::Vector3::Zero());
  EXPECT_FLOAT_EQ(tilt->centerItem->GetTransform().Position().x, 0);
}

TEST(CoachingAnimationsTest, TheCoachingTextSlidesInOverItsFirstBackground) {
  CoachingFixture fixture;
  auto incentive = BuildTextIncentiveAnimation(fixture.canvas, fixture.config);
  incentive->Init();
  incentive->AnimateIn("TILT YOUR PHONE");
  EXPECT_EQ(incentive->text->PlainText(), "TILT YOUR PHONE");
  // The first background starts 300 units to the left and needs 0.25 s to reach the middle, fading
  // in along with the text.
  EXPECT_FLOAT_EQ(incentive->background1->GetTransform().LocalPosition().x, -300);
  fixture.Seconds(0.25);
  EXPECT_FLOAT_EQ(incentive->text->Alpha(), 1);
  EXPECT_FLOAT_EQ(incentive->background1->Alpha(), 1);
  EXPECT_FLOAT_EQ(incentive->background2->Alpha(), 0);
  EXPECT_FLOAT_EQ(incentive->text->GetTransform().LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(incentive->background1->GetTransform().LocalPosition().x, 0);
  bool done = false;
  // In its first 0.5 s success swaps the first background for the second and grows the text to
  // 1.2. The callback waits for the 0.25 s fade-out after that.
  incentive->AnimateSuccess([&] { done = true; });
  fixture.Seconds(0.5);
  EXPECT_FLOAT_EQ(incentive->background1->Alpha(), 0);
  EXPECT_FLOAT_EQ(incentive->background2->Alpha(), 1);
  EXPECT_EQ(incentive->text->GetTransform().LocalScale(), platform::Vector3(1.2f, 1.2f, 1.2f));
  fixture.Seconds(0.25);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(incentive->text->Alpha(), 0);
  EXPECT_FLOAT_EQ(incentive->background2->Alpha(), 0);
}

}  // namespace
