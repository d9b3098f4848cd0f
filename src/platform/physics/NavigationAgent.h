#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform::physics {

// A mover reduced to a speed and a velocity: each frame it moves its object by the velocity on
// scaled time. There is no path finding; zero velocity holds it still.
class NavigationAgent : public Component {
 public:
  float speed = 3.5f;  // world units per second, as the game tunes it
  Vector3 velocity;    // world units per second

  void Update() override;
};

}  // namespace platform::physics
