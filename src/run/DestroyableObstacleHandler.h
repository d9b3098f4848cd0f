#pragma once

#include <string>

#include "platform/engine/Component.h"

// An obstacle that bursts when the car drives into it: its children go inactive and a burst effect
// plays where the car is. Each device bursts it from its own contacts; nothing is replicated.
class DestroyableObstacleHandler : public platform::Component {
 public:
  // The template of the burst effect.
  std::string _explosionPrefab;

  void OnTriggerEnter(platform::physics::Collider& other) override;
};
