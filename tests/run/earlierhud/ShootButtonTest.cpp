/*
 * Covers when the shoot button starts or stops the local rifle. The fixture joins device 0 to a
 * room, wires the button to its resume flag and to ActionButtons, and leaves the first frame to
 * the tests. A test then sets the role and the play state with Play, calls Shoot for a press or a
 * release, and reads the rifle and the pressed flag in the animator. Rifles are made separately by
 * AddRifle, since the button has to find one by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "combat/AutomaticRifle.h"
#include "online/OnlineTestSupport.h"
#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/render/Animator.h"
#include "run/ActionButtons.h"
#include "run/earlierhud/ShootButton.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::render::AnimatorParameterType;

// The tests read the pressed flag straight from the animator, so the parameters have to exist,
// while a single looping state is enough.
std::shared_ptr<const platform::render::AnimatorController> ActionButtonsParameters() {
  auto controller = std::make_shared<platform::render::AnimatorController>();
  controller->parameters = {{ActionButtons::PRESSED_ANIM_DURATION, AnimatorParameterType::Float, 1},
                            {ActionButtons::UNUSABLE_ANIM_DURATION, AnimatorParameterType::Float, 1},
                            {ActionButtons::ACTION_BUTTON_PRESSED, AnimatorParameterType::Bool, 0},
                            {ActionButtons::ACTION_BUTTON_UNUSABLE, AnimatorParameterType::Bool, 0}};
  controller->layers = {{.name = "Base Layer", .states = {{.name = "Idle", .loop = true}}}};
  return controller;
}

// One device in a room, so that its player has a state; a button placed on its HUD, and a rifle on the car.
struct ShootButtonTest : ::testing::Test {
  // Runs the action on device 0 and passes its result back; scene objects are created and
  // singletons reached through it.
  template <class F>
  auto On(F&& action) {
    return room.On(0, std::forward<F>(action));
  }
  // No frame is stepped here, so a test can add a rifle before the button's first frame or leave
  // it out.
  ShootButtonTest() : room(false) {
    room.Join(0);
    On([&] {
      auto hud = SceneObject::Create("Hud");
      animator = hud->AddComponent<platform::render::Animator>();
      animator->SetController(ActionButtonsParameters());
      buttons = hud->AddComponent<ActionButtons>();
      buttons->buttonsAnimator = animator;
      button = SceneObject::Create("ShootButton", hud)->AddComponent<ShootButton>();
      button->resuming = &resuming;
      button->actionButtons = buttons;
    });
  }
  Ref<AutomaticRifle> AddRifle() {
    return On([] {
      auto gun = SceneObject::Create("Rifle");
      gun->SetTag(AutomaticRifle::GUN_BARREL_TAG);
      return gun->AddComponent<AutomaticRifle>();
    });
  }
  // The role goes in before the play state. With playing false the player is only ready, which is
  // how the tests leave play again.
  void Play(PlayerRole role, bool playing) {
    On([&] {
      auto& players = PlayersManager::Instance();
      players.SetLocalPlayerRole(role, "test");
      if (playing) {
        players.OnLocalPlayerStartsPlaying();
      } else {
        players.OnLocalPlayerInGameplayReady();
      }
    });
  }
  void Shoot(bool enable) {
    On([&] { button->Shoot(enable); });
  }
  bool PressedShown() {
    return On([&] { return animator->GetBool(ActionButtons::ACTION_BUTTON_PRESSED); });
  }

  online::testing::RoomDuo room;
  platform::gameevents::BoolVariable resuming{"Resuming"};
  Ref<platform::render::Animator> animator;
  Ref<ActionButtons> buttons;
  Ref<ShootButton> button;
};

// The shooter's press needs play, no resume and usable buttons all at once, and the three failing
// rows drop one each. The driver's press works the other way: it stops fire already shown, and
// when the buttons are unusable that fire goes on.
TEST_F(ShootButtonTest, APressFiresOnlyForThePlayingShooterOutsideAResumeWhileTheButtonsAreUsable) {
  struct Case {
    const char* what;
    PlayerRole role;
    bool playing;
    bool resumeRunning;
    bool usable;
    bool firingBefore;  // the driver's device shows the mate's fire
    bool firingAfter;
    bool pressedShown;
  };
  auto rifle = AddRifle();
  room.harness.Step();
  for (const Case& c : {
           Case{"the playing shooter", PlayerRole::Shooting, true, false, true, false, true, true},
           Case{"during the resume countdown", PlayerRole::Shooting, true, true, true, false, false, false},
           Case{"before play", PlayerRole::Shooting, false, false, true, false, false, false},
           Case{"unusable buttons", PlayerRole::Shooting, true, false, false, false, false, false},
           Case{"the driver stops the shown fire", PlayerRole::Driving, true, false, true, true, false, false},
           Case{"the driver's press while unusable", PlayerRole::Driving, true, false, false, true, true, false},
       }) {
    SCOPED_TRACE(c.what);
    Play(c.role, c.playing);
    On([&] {
      // The row's values are written after this call, so that whatever it does to the buttons
      // cannot replace them before the press.
      buttons->OnPlayerStatusChanged();
      buttons->usable = c.usable;
      rifle->SetShooting(c.firingBefore);
      resuming.SetValue(c.resumeRunning);
    });
    Shoot(true);
    EXPECT_EQ(rifle->IsShooting(), c.firingAfter);
    EXPECT_EQ(PressedShown(), c.pressedShown);
  }
}

// A finger lifted during the countdown or after play must not leave the rifle firing.
TEST_F(ShootButtonTest, EveryReleaseStopsTheRifle) {
  auto rifle = AddRifle();
  room.harness.Step();
  Play(PlayerRole::Shooting, true);
  for (const bool resumeRunning : {false, true}) {
    SCOPED_TRACE(resumeRunning);
    // The resume flag is cleared first because a press during a resume would not start the rifle;
    // the loop's value applies to the release.
    On([&] { resuming.SetValue(false); });
    Shoot(true);
    ASSERT_TRUE(rifle->IsShooting());
    On([&] { resuming.SetValue(resumeRunning); });
    Shoot(false);
    EXPECT_FALSE(rifle->IsShooting());
    EXPECT_FALSE(PressedShown());
  }
  On([&] { resuming.SetValue(false); });
  Shoot(true);
  Play(PlayerRole::Shooting, false);
  Shoot(false);
  EXPECT_FALSE(rifle->IsShooting());
}

// The rifle comes with the car, after the button's first frame, and goes with it at the end of a run.
TEST_F(ShootButtonTest, TheRifleIsLookedUpAgainUntilOneIsThere) {
  room.harness.Step();
  Play(PlayerRole::Shooting, true);
  // With no rifle the press must leave the pressed flag off, and the failed lookup must not stick:
  // the next press finds the rifle added since.
  Shoot(true);
  EXPECT_FALSE(On([&] { return static_cast<bool>(button->Weapon()); }));
  EXPECT_FALSE(PressedShown());

  auto first = AddRifle();
  Shoot(true);
  EXPECT_TRUE(first->IsShooting());
  On([&] { platform::Destroy(first->GetSceneObjectRef()); });
  // Destruction takes effect during this step, so the old rifle is gone before the second is made,
  // and the status change finds the new one without a press.
  room.harness.Step();
  auto second = AddRifle();
  On([&] { button->OnGameStatusChanged(); });
  EXPECT_EQ(On([&] { return button->Weapon(); }).Get(), second.Get());
}

TEST_F(ShootButtonTest, TheRifleStopsAtEachStatusChangeAwayFromPlay) {
  auto rifle = AddRifle();
  On([&] { rifle->SetShooting(true); });
  room.harness.Step();
  EXPECT_FALSE(rifle->IsShooting()) << "stopped on the button's first frame, before play";

  Play(PlayerRole::Shooting, true);
  Shoot(true);
  // A status change alone must not stop the fire; the player must also have left play.
  On([&] { button->OnGameStatusChanged(); });
  EXPECT_TRUE(rifle->IsShooting()) << "still playing";
  Play(PlayerRole::Shooting, false);
  On([&] { button->OnGameStatusChanged(); });
  EXPECT_FALSE(rifle->IsShooting());
}

// Destroying the newest button leaves no instance at all, although the fixture's first button
// still exists.
TEST_F(ShootButtonTest, TheLastButtonCreatedIsTheInstance) {
  const auto second = On([] { return SceneObject::Create("Second")->AddComponent<ShootButton>(); });
  EXPECT_EQ(On([] { return ShootButton::instance(); }).Get(), second.Get());
  On([&] { platform::Destroy(second->GetSceneObjectRef()); });
  room.harness.Step();
  EXPECT_FALSE(On([] { return ShootButton::instance(); }));
}

}  // namespace
