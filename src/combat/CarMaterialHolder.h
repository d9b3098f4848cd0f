#pragma once

#include <optional>
#include <vector>

#include "combat/MaterialsHolder.h"
#include "platform/engine/Component.h"

// Hands out the material instances of the car body's renderers, taken on first use.
class CarMaterialHolder : public platform::Component {
 public:
  using Materials = MaterialsHolder::Materials;

  std::vector<platform::Ref<platform::render::MeshRenderer>> _carMeshes;

  virtual std::optional<Materials> GetSpecificMaterials(
      const platform::Ref<platform::render::MeshRenderer>& meshRenderer);
  virtual std::optional<Materials> GetAllMaterials();
  // Takes the instances again, after the renderers' materials were swapped.
  virtual void RefreshMaterials();
  std::optional<Materials> GetCarBodyMaterials();

  void OnDestroy() override { OnHolderDestroyed(); }

 protected:
  virtual void Init();
  virtual void OnHolderDestroyed();

  MaterialsHolder _carMaterialsHolder;
  bool _successfullySet = false;
};
