#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform::camerarig {

// On a virtual camera's object: lets that camera shake with the device's impulses.
class ImpulseListener : public Component {
 public:
  // The summed offset of the device's running impulses at this frame's scaled time.
  Vector3 Offset() const;
};

}  // namespace platform::camerarig
