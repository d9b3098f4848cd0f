#pragma once

#include <vector>

#include "app/common/ScreenShakeData.h"

// The values the editor holds for the run's camera components (data/cameras.json): the gameplay objects'
// draw distance and the two event shakes.
struct CamerasConfig {
  float wishedFarClip = 150;       // world units
  std::vector<int> cullDistances;  // layer numbers drawn to the camera's far clip plane
  float shakeVelocityX = 0;
  float shakeVelocityY = -1;
  float shakeVelocityZ = 0;
  ScreenShakeData SmallImpulseData;
  ScreenShakeData BigImpulseData;

  template <class V>
  void Members(V& visit) {
    visit("wishedFarClip", wishedFarClip);
    visit("cullDistances", cullDistances);
    visit("shakeVelocityX", shakeVelocityX);
    visit("shakeVelocityY", shakeVelocityY);
    visit("shakeVelocityZ", shakeVelocityZ);
    visit("SmallImpulseData", SmallImpulseData);
    visit("BigImpulseData", BigImpulseData);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};
