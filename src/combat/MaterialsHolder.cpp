/*
 * Pairs each renderer with the material instances taken from it, and destroys those instances when
 * they are replaced or the holder goes. Init fills the list, the getters copy references out of
 * it, and DestroyMaterials empties it. The getters return nothing until Init has succeeded.
 */
#include "combat/MaterialsHolder.h"

#include <algorithm>

#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"

using platform::Ref;
using platform::render::Material;
using platform::render::MeshRenderer;

// Without a current device no material is destroyed from here.
MaterialsHolder::~MaterialsHolder() {
  if (platform::Device::TryCurrent() != nullptr) DestroyMaterials();
}

bool MaterialsHolder::Init(const std::vector<Ref<MeshRenderer>>& meshRenderers) {
  // An empty list returns before anything is dropped, so the entries of an earlier successful Init
  // stay in force.
  if (meshRenderers.empty()) {
    platform::LogError("MaterialsHolder::Init : meshRenderers was null or empty");
    return false;
  }
  DestroyMaterials();
  for (const auto& renderer : meshRenderers) {
    // Null renderers are skipped without failing: a list holding nothing but nulls still counts as
    // initialized, with no entries.
    if (!renderer) continue;
    _entries.emplace_back(renderer, renderer->Materials());
  }
  _initialized = true;
  return true;
}

void MaterialsHolder::DestroyMaterials() {
  // An instance a renderer still draws with stays: destroying it would leave that slot without a material.
  for (auto& [renderer, materials] : _entries) {
    for (auto& material : materials) {
      if (!material) continue;
      // Only the renderer that the instance was taken from is checked, by identity; once that
      // renderer is gone its instances are destroyed.
      bool inUse = renderer && std::any_of(renderer->SharedMaterials().begin(), renderer->SharedMaterials().end(),
                                           [&](const Ref<Material>& slot) { return slot == material; });
      if (!inUse) Material::Destroy(material);
    }
  }
  _entries.clear();
  _initialized = false;
}

std::optional<MaterialsHolder::Materials> MaterialsHolder::GetSpecificMaterials(
    const Ref<MeshRenderer>& meshRenderer) const {
  if (!_initialized) {
    platform::LogError("MaterialsHolder::GetSpecificMaterials : not initialized, use Init first");
    return std::nullopt;
  }
  if (!meshRenderer) {
    platform::LogError("MaterialsHolder::GetSpecificMaterials : meshRenderer was null");
    return std::nullopt;
  }
  for (const auto& [renderer, materials] : _entries) {
    // The first match wins, so a renderer listed twice gives its first entry.
    if (renderer == meshRenderer) return materials;
  }
  return std::nullopt;
}

std::optional<MaterialsHolder::Materials> MaterialsHolder::GetAllMaterials() const {
  if (!_initialized) {
    platform::LogError("MaterialsHolder::GetAllMaterials : not initialized, use Init first");
    return std::nullopt;
  }
  Materials all;
  for (const auto& entry : _entries) all.insert(all.end(), entry.second.begin(), entry.second.end());
  return all;
}
