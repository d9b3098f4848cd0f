/*
 * Switches the spark emitters on when a collider of the checked layer enters the trigger and off
 * when one leaves. Enabling and disabling the component both switch them off, so each active
 * period starts without sparks.
 */
#include "run/OnTriggerVFXEmission.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

void OnTriggerVFXEmission::Start() {
  _layerId = platform::physics::LayerMask::NameToLayer(layerToCheck);
}

void OnTriggerVFXEmission::OnEnable() {
  SetEmission(false);
}

void OnTriggerVFXEmission::OnDisable() {
  SetEmission(false);
}

void OnTriggerVFXEmission::OnTriggerEnter(platform::physics::Collider& other) {
  if (IsOnCheckedLayer(other)) SetEmission(true);
}

void OnTriggerVFXEmission::OnTriggerExit(platform::physics::Collider& other) {
  if (IsOnCheckedLayer(other)) SetEmission(false);
}

bool OnTriggerVFXEmission::IsOnCheckedLayer(const platform::physics::Collider& other) const {
  // A negative id, as before Start has run, matches no collider.
  return _layerId >= 0 && other.GetSceneObject().Layer() == _layerId;
}

void OnTriggerVFXEmission::SetEmission(bool enabled) {
  for (const auto& system : sparkPsGos) {
    if (system) system->SetEmissionEnabled(enabled);
  }
}
