/*
 * Holds one blank flag and the materials it applies to; SetBlank is the way to change it, as
 * writing the field alone redraws nothing.
 */
#pragma once

#include <vector>

#include "online/LobbyCarMaterials.h"
#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

// Greys out the box of a garage car the duo has not discovered yet.
class BlankOrColoredGarageItems : public platform::Component {
 public:
  static constexpr const char* SATURATION = "_Saturation";

  // Null entries are skipped. Meshes added once materials have been collected are not picked up.
  std::vector<platform::Ref<platform::render::MeshRenderer>> boxMeshes;
  platform::Ref<LobbyCarMaterials> lobbyCarMaterials;
  bool blank = false;

  void Awake() override {
    if (_materials.empty()) TakeMaterials();
  }
  void OnDestroy() override;
  void SetBlank(bool isBlank);
  const std::vector<platform::Ref<platform::render::Material>>& BoxMaterials() const { return _materials; }

 private:
  void TakeMaterials();
  void Refresh();

  // Filled from boxMeshes and destroyed with the component.
  std::vector<platform::Ref<platform::render::Material>> _materials;
};
