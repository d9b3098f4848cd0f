#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "run/CarAnimation.h"

class LandscapeController;

// The values the editor holds for the run's decor and the car's dragging sparks (data/decor.json).
struct DecorConfig {
  float landscapeSize = 60;
  float distanceToSpawnBlock = 240;
  float distanceToReuseBlock = 60;
  float landscapeHeight = 1;
  CarAnimation::BurstInfo middleTiltSparks;
  CarAnimation::BurstInfo rightTiltSparks;

  template <class V>
  void Members(V& visit) {
    visit("landscapeSize", landscapeSize);
    visit("distanceToSpawnBlock", distanceToSpawnBlock);
    visit("distanceToReuseBlock", distanceToReuseBlock);
    visit("landscapeHeight", landscapeHeight);
    visit("middleTiltSparks", middleTiltSparks);
    visit("rightTiltSparks", rightTiltSparks);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;

  static DecorConfig LoadDefault();
};

// The decor block's template name.
inline constexpr const char* LANDSCAPE_BLOCK_PREFAB = "LandscapeBlock";

// Sets the decor's sizes, registers its block template on the device (once) and makes the decor's material
// follow the local role.
void ConfigureDecor(LandscapeController& landscape, const DecorConfig& config);
// The car's dragging sparks, started and switched by the sideways tilt.
void AddCarSparks(platform::SceneObject& car, const DecorConfig& config);
