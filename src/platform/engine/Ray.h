#pragma once

#include "platform/engine/Vector3.h"

namespace platform {

// A half-line from origin along a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
