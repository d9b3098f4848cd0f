/*
 * Hands out per-renderer material copies lazily: a slot keeps its shared material until someone
 * asks for the materials, and the copies are then tracked for destruction.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace platform::render {

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (shared_.empty())
    shared_.push_back(std::move(material));
  else
    shared_.front() = std::move(material);
}

bool Renderer::Owns(const Ref<Material>& material) const {
  return std::any_of(owned_.begin(), owned_.end(), [&](const Ref<Material>& own) { return own == material; });
}

std::vector<Ref<Material>> Renderer::Materials() {
  for (auto& slot : shared_) {
    // An owned slot is skipped so a second call makes no new copy; two slots sharing one material
    // still get two copies.
    if (!slot || Owns(slot)) continue;
    Ref<Material> copy = Material::CreateInstance(*slot);
    owned_.push_back(copy);
    slot = copy;
  }
  return shared_;
}

Ref<Material> Renderer::GetMaterial() {
  auto materials = Materials();
  return materials.empty() ? Ref<Material>() : materials.front();
}

void Renderer::OnDestroy() {
  for (auto& material : owned_) Material::Destroy(material);
  owned_.clear();
}

}  // namespace platform::render
