#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace platform::render {

// Draws its object with a list of materials. Taking Materials() gives this renderer its own copies
// (made once per slot); the renderer destroys those copies when it is destroyed.
class Renderer : public Component {
 public:
  const std::vector<Ref<Material>>& SharedMaterials() const { return shared_; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials) { shared_ = std::move(materials); }
  // The first slot; empty when there is none.
  Ref<Material> SharedMaterial() const { return shared_.empty() ? Ref<Material>() : shared_.front(); }
  // Sets the first slot (adding it when the list is empty).
  void SetSharedMaterial(Ref<Material> material);

  // This renderer's own copies, one per slot, made on first use; the slots then hold the copies.
  std::vector<Ref<Material>> Materials();
  Ref<Material> GetMaterial();
  void SetMaterials(std::vector<Ref<Material>> materials) { SetSharedMaterials(std::move(materials)); }
  void SetMaterial(Ref<Material> material) { SetSharedMaterial(std::move(material)); }

  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  bool HasPropertyBlock() const { return !block_.IsEmpty(); }

  // Whether a person could see it: enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }

  void OnDestroy() override;

 private:
  bool Owns(const Ref<Material>& material) const;

  std::vector<Ref<Material>> shared_;
  std::vector<Ref<Material>> owned_;
  MaterialPropertyBlock block_;
};

}  // namespace platform::render
