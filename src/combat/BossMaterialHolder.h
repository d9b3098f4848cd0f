#pragma once

#include <optional>
#include <vector>

#include "combat/MaterialsHolder.h"
#include "platform/engine/Component.h"

// Keeps the boss meshes' own material copies, renderer by renderer, built when it wakes.
class BossMaterialHolder : public platform::Component {
 public:
  using Materials = MaterialsHolder::Materials;

  // Editor: the boss's renderers.
  std::vector<platform::Ref<platform::render::MeshRenderer>> bossMeshes;

  // That renderer's copies; none, with an error log, before the lists are built or for a renderer not held.
  std::optional<Materials> GetBossSpecificMaterials(const platform::Ref<platform::render::MeshRenderer>& meshRenderer);
  // Every copy, renderer after renderer; none, with an error log, before the lists are built.
  std::optional<Materials> GetBossMaterials();
  // Builds the lists again, when they were built.
  void RefreshMaterials();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool Available() const;

  MaterialsHolder _bossMaterials;
  bool _successfullySet = false;
};
