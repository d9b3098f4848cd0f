/*
 * Plays the tutorial for each device by reading the local player's current step and giving the
 * input that step asks for. Fight-like steps and idle ones are passed on to the shared
 * DemoFighters, so two objects can hold the shoot button, each with its own flag per device.
 */
#include "DemoTrainees.h"

#include <cmath>
#include <sstream>

#include "combat/EnemyRobot.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/json/EnumNames.h"
#include "platform/sim/ScriptedPlayer.h"
#include "run/GameplayController.h"
#include "run/TutorialManager.h"

namespace {

// The paths below are built from this one, so it must stay first: constants in one source file are
// initialised from top to bottom.
const std::string HUD = "AppRoot/Run/InGameUI/";
const std::string SWITCH_BUTTON = HUD + "InteractiveCanvas/SwitchButton";
const std::string SHOOT_BUTTON = HUD + "InteractiveCanvas/ShootButton";
const std::string BANNER = HUD + "TutorialAnimations/HorizontalTextAnimation/Container/Text";
const std::string COACHING = HUD + "TutorialAnimations/TextIncentiveAnimation/Text";
const std::string BADGE = HUD + "TutorialAnimations/NiceAnimation/NiceContainer";
constexpr int SWAY_FRAMES = 40;  // a half swing of the phone

using Step = TutorialStepsEnum;

Step LocalStep(platform::Device& device) {
  auto tutorial = device.GetEngine().FindObjectOfType<TutorialManager>();
  // Without a tutorial object the step is None, which Act treats as a reason to rest.
  return tutorial ? tutorial->GetPlayerCurrentStep(true) : Step::None;
}

}  // namespace

void DemoTrainees::Act(int index, platform::Device& device) {
  platform::sim::ScriptedPlayer player(device);
  const Step step = LocalStep(device);
  // The shoot button stays down through the shooting coaching only.
  if (holding_[index] && step != Step::ShooterShootIncentive) {
    player.Release();
    // Cleared before the switch below, so the fighters start the kill step with the button up and
    // press it under their own flag.
    holding_[index] = false;
  }
  // Integer division flips the sign every 40 calls: calls 1 to 39 give 1, 40 to 79 give -1. The
  // counter belongs to the object, so calls for any device advance it.
  const float sway = (++frame_ / SWAY_FRAMES) % 2 == 0 ? 1.0f : -1.0f;
  switch (step) {
    case Step::DriverMoveIncentive: player.Tilt({0.6f * sway, -0.8f, 0}); return;
    case Step::ShooterAimIncentive: player.Rotate({0, -sway, 0}); return;
    case Step::ShooterShootIncentive:
      player.Rotate({0, 0, 0});
      // Stores whether the press reached the button; after a miss the flag stays false and the
      // next call tries again.
      if (!holding_[index]) holding_[index] = player.Hold(SHOOT_BUTTON).reached;
      return;
    case Step::ShooterKillRobotsIncentive:
    case Step::DriverAcceptSwitchIncentive: fighters_.Act(index, device); return;
    case Step::ShooterAskSwitchIncentive:
      if (player.IsInteractable(SWITCH_BUTTON)) player.Tap(SWITCH_BUTTON);
      return;
    default: fighters_.Rest(index, device); return;
  }
}

bool DemoTrainees::Done(platform::Device& device) {
  auto run = device.GetEngine().FindObjectOfType<GameplayController>();
  // Before the run's controller exists the answer is false, so a caller that waits on this does
  // not move on too early.
  return run && !run->TutorialMode();
}

std::string DemoTrainees::CoachingLine(platform::Device& device) {
  platform::sim::ScriptedPlayer player(device);
  std::ostringstream line;
  line << (PlayersManager::Instance().IsLocalPlayerDriver() ? "driver" : "shooter") << ", step "
       << platform::EnumToString(LocalStep(device));
  if (player.IsOnScreen(BANNER)) line << ", banner \"" << player.TextOf(BANNER) << "\"";
  if (player.IsOnScreen(COACHING)) line << ", coaching \"" << player.TextOf(COACHING) << "\"";
  if (player.IsOnScreen(BADGE)) line << ", praise badge";
  // The robots of the kill step on this phone.
  int robots = 0;
  device.GetEngine().ForEachObject([&](platform::SceneObject& object) {
    if (object.ActiveInHierarchy() && object.GetComponent<EnemyRobot>()) ++robots;
  });
  if (robots > 0) line << ", " << robots << " robot(s)";
  return line.str();
}
