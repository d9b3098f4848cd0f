/*
 * Defines the steps TutorialManager moves through, with a name for each. A driver's pass runs from
 * 1 to 5 and a shooter's from 6 to 15, then both go to 16. From there a player starts the other
 * role's pass, at 1 or 6, or ends at 17. Both devices exchange the numbers, so they must agree on
 * them.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// One player's step in the tutorial; stored and replicated as its integer value. 1-5 are the driver's
// pass, 6-15 the shooter's, 16-17 both players'.
enum class TutorialStepsEnum : std::int32_t {
  // Also what GetPlayerCurrentStep returns without a model; it triggers no entry action.
  None = 0,
  DriverGetReady = 1,
  DriverMoveIncentive = 2,
  DriverMoveSuccess = 3,
  // Meeting point with ShooterWaitForDriver: whichever player finishes first waits for the other.
  DriverWaitForShooter = 4,
  DriverAcceptSwitchIncentive = 5,
  ShooterGetReady = 6,
  ShooterAimIncentive = 7,
  ShooterAimSuccess = 8,
  ShooterShootIncentive = 9,
  ShooterShootIncentiveSuccess = 10,
  ShooterKillRobotsIncentive = 11,
  ShooterKillRobotsSuccess = 12,
  ShooterWaitForDriver = 13,
  ShooterAskSwitchIncentive = 14,
  // Releases the driver from DriverWaitForShooter to the accept coaching.
  ShooterAskedForSwitch = 15,
  SwitchSuccess = 16,
  TutoDone = 17,
};

// Pairs each enumerator with its own spelling; a new step needs an entry here as well as a number
// above.
template <>
struct platform::EnumNames<TutorialStepsEnum> {
  using E = TutorialStepsEnum;
  static constexpr EnumName<E> NAMES[] = {{E::None, "None"},
                                          {E::DriverGetReady, "DriverGetReady"},
                                          {E::DriverMoveIncentive, "DriverMoveIncentive"},
                                          {E::DriverMoveSuccess, "DriverMoveSuccess"},
                                          {E::DriverWaitForShooter, "DriverWaitForShooter"},
                                          {E::DriverAcceptSwitchIncentive, "DriverAcceptSwitchIncentive"},
                                          {E::ShooterGetReady, "ShooterGetReady"},
                                          {E::ShooterAimIncentive, "ShooterAimIncentive"},
                                          {E::ShooterAimSuccess, "ShooterAimSuccess"},
                                          {E::ShooterShootIncentive, "ShooterShootIncentive"},
                                          {E::ShooterShootIncentiveSuccess, "ShooterShootIncentiveSuccess"},
                                          {E::ShooterKillRobotsIncentive, "ShooterKillRobotsIncentive"},
                                          {E::ShooterKillRobotsSuccess, "ShooterKillRobotsSuccess"},
                                          {E::ShooterWaitForDriver, "ShooterWaitForDriver"},
                                          {E::ShooterAskSwitchIncentive, "ShooterAskSwitchIncentive"},
                                          {E::ShooterAskedForSwitch, "ShooterAskedForSwitch"},
                                          {E::SwitchSuccess, "SwitchSuccess"},
                                          {E::TutoDone, "TutoDone"}};
};
