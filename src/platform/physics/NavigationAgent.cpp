/*
 * Moves the object by velocity times the frame's time; speed is not read here.
 */
#include "platform/physics/NavigationAgent.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform::physics {

void NavigationAgent::Update() {
  GetTransform().TranslateWorld(velocity * CurrentTime().DeltaTime());
}

}  // namespace platform::physics
