#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

// Spark emitters that emit only while a trigger touches a collider on the given layer.
class OnTriggerVFXEmission : public platform::Component {
 public:
  std::vector<platform::Ref<platform::render::ParticleSystem>> sparkPsGos;
  std::string layerToCheck;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(platform::physics::Collider& other) override;
  void OnTriggerExit(platform::physics::Collider& other) override;

 private:
  void SetEmission(bool enabled);
  bool IsOnCheckedLayer(const platform::physics::Collider& other) const;

  // No layer until the first frame has read it.
  int _layerId = -1;
};
