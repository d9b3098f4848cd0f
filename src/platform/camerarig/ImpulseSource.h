#pragma once

#include "platform/camerarig/ImpulseDefinition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform::camerarig {

// Starts impulses that every listening virtual camera of the device hears. Game code derives
// from it to carry its own settings beside the definition.
class ImpulseSource : public Component {
 public:
  const ImpulseDefinition& Definition() const { return definition_; }
  // Validated first: throws std::invalid_argument naming the bad field and keeps the old one.
  void SetDefinition(const ImpulseDefinition& definition);

  // An impulse at this object's position with the default velocity.
  void GenerateImpulse();
  // An impulse at this object's position with a velocity.
  void GenerateImpulse(Vector3 velocity);
  void GenerateImpulseAt(Vector3 position, Vector3 velocity);

 private:
  ImpulseDefinition definition_;
};

}  // namespace platform::camerarig
