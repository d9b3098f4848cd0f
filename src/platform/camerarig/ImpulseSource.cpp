/*
 * The overloads fill in the default velocity and this object's position, then end in
 * GenerateImpulseAt, which hands a copy of the definition to the ImpulseManager. A later
 * SetDefinition therefore leaves running impulses as they were.
 */
#include "platform/camerarig/ImpulseSource.h"

#include "platform/camerarig/ImpulseManager.h"
#include "platform/engine/Transform.h"

namespace platform::camerarig {

void ImpulseSource::SetDefinition(const ImpulseDefinition& definition) {
  definition.Validate();
  definition_ = definition;
}

void ImpulseSource::GenerateImpulse() {
  GenerateImpulse(definition_.defaultVelocity);
}

void ImpulseSource::GenerateImpulse(Vector3 velocity) {
  GenerateImpulseAt(GetTransform().Position(), velocity);
}

void ImpulseSource::GenerateImpulseAt(Vector3 position, Vector3 velocity) {
  ImpulseManager::Current().Add(definition_, position, velocity);
}

}  // namespace platform::camerarig
