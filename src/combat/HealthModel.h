#pragma once

#include <cstdint>

#include "platform/room/ReplicatedModel.h"

// Whole hit points and the two timers of the hit rule, written by the driver's device; the device that
// drives next goes on from the replicated times. A car's health is set to full once, at its first start,
// so that a device coming back to a dead car does not heal it. The health value is applied first in a batch, so its
// listeners see the timers of the previous update.
class HealthModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(HealthModel)

 public:
  ROOM_META();
  ROOM_PROPERTY(std::int32_t, currentHealth, 1, {.applyOrder = 0});
  ROOM_PROPERTY(float, regenCurrentTime, 2, {.event = false, .applyOrder = 2});  // seconds
  ROOM_PROPERTY(bool, regenIsRunning, 3, {.event = false, .applyOrder = 3});
  ROOM_PROPERTY(float, damageCurrentCooldown, 4, {.event = false, .applyOrder = 4});  // seconds
  ROOM_PROPERTY(bool, damageCooldownIsRunning, 5, {.event = false, .applyOrder = 5});
  ROOM_PROPERTY(double, lastDmgTakenAt, 6, {.event = false, .applyOrder = 1});  // room time, seconds
  ROOM_PROPERTY(bool, healthSet, 7, {.event = false, .applyOrder = 6});
};
