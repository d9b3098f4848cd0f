#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

// Takes and keeps the material instances of a list of renderers, renderer by renderer.
class MaterialsHolder {
 public:
  using Materials = std::vector<platform::Ref<platform::render::Material>>;

  ~MaterialsHolder();

  // False, with a log line, for an empty list; otherwise takes each renderer's instances in order.
  bool Init(const std::vector<platform::Ref<platform::render::MeshRenderer>>& meshRenderers);
  void DestroyMaterials();
  // The instances of that renderer; none when it is not held.
  std::optional<Materials> GetSpecificMaterials(
      const platform::Ref<platform::render::MeshRenderer>& meshRenderer) const;
  // Every instance, renderer after renderer; none before Init.
  std::optional<Materials> GetAllMaterials() const;
  bool RefreshMaterials(const std::vector<platform::Ref<platform::render::MeshRenderer>>& meshRenderers) {
    return Init(meshRenderers);
  }
  bool IsInitialized() const { return _initialized; }

 private:
  std::vector<std::pair<platform::Ref<platform::render::MeshRenderer>, Materials>> _entries;
  bool _initialized = false;
};
