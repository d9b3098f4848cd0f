/*
 * Checks how the HUD's action buttons respond to being pressed, released, made unusable and
 * restored. Each test builds a small button under a shared canvas, sets the component's fields,
 * and runs a first frame so that the component can read its starting state. It then calls the
 * feedback methods and steps frames until the fade or movement is over. ActionButtons is read
 * through its animator's parameters, the opacity changer through the image's color and the scale
 * changer through the transform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/PlayersManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "run/ActionButtons.h"
#include "run/ImageOpacityChanger.h"
#include "run/ImageScaleChanger.h"
#include "scenes/UiBuild.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Vector3;
using platform::render::AnimatorParameterType;

constexpr double FRAME = 1.0 / 60.0;

// The action buttons' parameters on a one-state controller.
std::shared_ptr<const platform::render::AnimatorController> ActionButtonsController() {
  // Both durations start at 1, so a value that the buttons leave alone still reads 1 afterwards.
  auto controller = std::make_shared<platform::render::AnimatorController>();
  controller->name = "ActionButtons";
  controller->parameters = {{ActionButtons::PRESSED_ANIM_DURATION, AnimatorParameterType::Float, 1},
                            {ActionButtons::UNUSABLE_ANIM_DURATION, AnimatorParameterType::Float, 1},
                            {ActionButtons::ACTION_BUTTON_PRESSED, AnimatorParameterType::Bool, 0},
                            {ActionButtons::ACTION_BUTTON_UNUSABLE, AnimatorParameterType::Bool, 0}};
  platform::render::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.states = {{.name = "Idle", .loop = true}};
  controller->layers = {layer};
  return controller;
}

// The device fixture is a base class, so it is ready before the constructor body creates scene
// objects.
struct HudButtonFeedbackTest : ::testing::Test, platform::testing::DeviceFixture {
  HudButtonFeedbackTest() {
    canvas = UiBuild::Rect("Canvas", SceneObject::Create("Hud"));
    canvas->AddComponent<platform::ui::Canvas>();
  }
  void Frames(double seconds) {
    // The small margin absorbs the rounding of the repeated additions: 0.25 s must give 15 frames,
    // and a sum that ends just under 0.25 would otherwise run a sixteenth.
    for (double t = 0; t < seconds - 1e-9; t += FRAME) Frame(FRAME);
  }

  Ref<SceneObject> canvas;
};

TEST_F(HudButtonFeedbackTest, ActionButtonsShowTheShootButtonOnlyToTheShooter) {
  for (const PlayerRole role : {PlayerRole::Shooting, PlayerRole::Driving}) {
    // The role is set before the buttons' first frame, and each role gets a new object, so the
    // second pass doesn't depend on what the first one left.
    PlayersManager::Instance().SetLocalPlayerRole(role, "test");
    auto object = SceneObject::Create("ActionButtons", canvas);
    auto buttons = object->AddComponent<ActionButtons>();
    buttons->shootButton = UiBuild::Placed("Shoot", object, {0.5f, 0.5f}, {100, 100});
    Frame();
    EXPECT_EQ(buttons->shootButton->ActiveSelf(), role == PlayerRole::Shooting);
  }
}

// The press animation plays only while usable; a status change makes it usable and lifts every press.
TEST_F(HudButtonFeedbackTest, ActionButtonsAnimateAPressOnlyWhileUsable) {
  PlayersManager::Instance().SetLocalPlayerRole(PlayerRole::Shooting, "test");
  auto object = SceneObject::Create("ActionButtons", canvas);
  auto animator = object->AddComponent<platform::render::Animator>();
  animator->SetController(ActionButtonsController());
  auto buttons = object->AddComponent<ActionButtons>();
  buttons->buttonsAnimator = animator;
  // The parameter receives a speed and not a time: 1 / 0.25 = 4. The unusable timing isn't set, so
  // its speed must stay at 1.
  buttons->pressedAnimationTiming = 0.25f;
  Frame();
  EXPECT_FLOAT_EQ(animator->GetFloat(ActionButtons::PRESSED_ANIM_DURATION), 4);
  EXPECT_FLOAT_EQ(animator->GetFloat(ActionButtons::UNUSABLE_ANIM_DURATION), 1) << "no timing plays at speed 1";

  // Sets the unusable state by hand, flag and animator together, so that the status change below
  // has both to undo.
  buttons->usable = false;
  animator->SetBool(ActionButtons::ACTION_BUTTON_UNUSABLE, true);
  buttons->PressedAnimation();
  EXPECT_FALSE(animator->GetBool(ActionButtons::ACTION_BUTTON_PRESSED));

  buttons->OnPlayerStatusChanged();
  EXPECT_TRUE(buttons->usable);
  EXPECT_FALSE(animator->GetBool(ActionButtons::ACTION_BUTTON_UNUSABLE));
  buttons->PressedAnimation();
  EXPECT_TRUE(animator->GetBool(ActionButtons::ACTION_BUTTON_PRESSED));
  // A release while unusable leaves the pressed parameter on, so it is the next status change that
  // must clear it; otherwise the button would stay pressed.
  buttons->usable = false;
  buttons->ReleasedAnimation();
  EXPECT_TRUE(animator->GetBool(ActionButtons::ACTION_BUTTON_PRESSED)) << "kept while unusable";
  buttons->OnPlayerStatusChanged();
  EXPECT_FALSE(animator->GetBool(ActionButtons::ACTION_BUTTON_PRESSED));
}

// A press fades towards its opacity; going unusable interrupts it; the restore goes back to opaque white.
TEST_F(HudButtonFeedbackTest, TheOpacityChangerFadesToEachOpacityOverItsDuration) {
  auto object = UiBuild::Placed("Button", canvas, {0.5f, 0.5f}, {100, 100});
  auto image = object->AddComponent<platform::ui::Image>();
  auto changer = object->AddComponent<ImageOpacityChanger>();
  changer->pressedOpacity = 0.5f;
  changer->unusableOpacity = 0.2f;
  changer->opacityChangeDurationInSeconds = 0.5f;
  Frame();
  changer->ChangeOpacityPressed();
  // Half of the 0.5 s fade from 1 to 0.5, so the opacity must lie strictly between the two.
  Frames(0.25);
  EXPECT_GT(image->color.a, 0.5f);
  EXPECT_LT(image->color.a, 1.0f);
  // Called while the first fade is still running. If that fade weren't stopped, it would go on
  // pulling the opacity towards 0.5 against the new target of 0.2.
  changer->ChangeOpacityUnusable();
  // Slightly longer than the fade's 0.5 s, so the final value is reached and not just approached.
  Frames(0.6);
  EXPECT_FLOAT_EQ(image->color.a, 0.2f) << "the pressed fade no longer runs";
  changer->RestoreOpacity();
  Frames(0.6);
  EXPECT_EQ(image->color, platform::Color::White());
}

// The missing image is reported in the log with the object's name, here Bare, so the entry shows
// which button is set up wrongly.
TEST_F(HudButtonFeedbackTest, TheOpacityChangerWithoutAnImageFailsOnItsFirstFrame) {
  SceneObject::Create("Bare", canvas)->AddComponent<ImageOpacityChanger>();
  Frame();
  bool reported = false;
  for (const auto& entry : device.GetLog().Entries())
    reported |= entry.message.find("Couldn't get image color in Bare") != std::string::npos;
  EXPECT_TRUE(reported);
}

// The rest pose is the one of the first frame; unusable then restore come back to it exactly.
TEST_F(HudButtonFeedbackTest, TheScaleChangerMovesToEachPoseAndBackToItsRest) {
  auto object = UiBuild::Placed("Button", canvas, {0.5f, 0.5f}, {100, 100});
  // Moved before the first frame, because that is when the changer takes the rest pose it will
  // later return to.
  object->GetTransform().SetLocalPosition({10, 20, 0});
  auto changer = object->AddComponent<ImageScaleChanger>();
  changer->rt = object->GetComponent<platform::ui::RectTransform>();
  changer->scaleWhenPressed = 0.9f;
  changer->scaleWhenUnusable = 0.5f;
  changer->posWhenPressed = {10, 15, 0};
  changer->posWhenUnusable = {0, 0, 0};
  changer->scaleChangeDurationInSeconds = 0.2f;
  Frame();
  changer->ChangeScalePressed();
  Frames(0.3);
  // Compared exactly: when the duration is over, the changer must land on the pose itself and not
  // on a value close to it.
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(0.9f, 0.9f, 0.9f));
  EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(10, 15, 0));
  changer->ChangeScaleUnusable();
  Frames(0.3);
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  changer->RestoreScale();
  Frames(0.3);
  // Two poses were applied since the start, so reaching scale 1 and position (10, 20, 0) shows
  // that the restore goes to the rest pose and not back to the pressed one.
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One());
  EXPECT_EQ(object->GetTransform().LocalPosition(), Vector3(10, 20, 0));
}

}  // namespace
