/*
 * The body's lookups, refresh and teardown are overridden so that each also covers the turret.
 */
#pragma once

#include "combat/CarMaterialHolder.h"

// The car's material holder with the turret's renderers besides the body's.
class PlayerCarMaterialHolder : public CarMaterialHolder {
 public:
  // Needs at least one entry, since an empty list makes Init log an error and count as failed.
  std::vector<platform::Ref<platform::render::MeshRenderer>> _turretMeshes;

  std::optional<Materials> GetSpecificMaterials(
      const platform::Ref<platform::render::MeshRenderer>& meshRenderer) override;
  std::optional<Materials> GetAllMaterials() override;
  void RefreshMaterials() override;
  std::optional<Materials> GetTurretMaterials();

 protected:
  void Init() override;
  void OnHolderDestroyed() override;

 private:
  MaterialsHolder _turretMaterialsHolder;
};
