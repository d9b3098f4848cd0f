/*
 * Collects the box materials once, then sets their saturation and the lobby car's texture flag
 * from one blank state.
 */
#include "online/BlankOrColoredGarageItems.h"

#include "online/PlayersManager.h"

void BlankOrColoredGarageItems::TakeMaterials() {
  for (const auto& mesh : boxMeshes) {
    if (!mesh) continue;
    for (const auto& material : mesh->Materials()) {
      if (material) _materials.push_back(material);
    }
  }
}

void BlankOrColoredGarageItems::SetBlank(bool isBlank) {
  blank = isBlank;
  Refresh();
}

void BlankOrColoredGarageItems::Refresh() {
  // Covers a SetBlank that comes before Awake; the empty check keeps the materials from being
  // collected twice.
  if (_materials.empty()) TakeMaterials();
  for (const auto& material : _materials) {
    if (material && material->HasProperty(SATURATION)) material->SetFloat(SATURATION, blank ? 0.0f : 1.0f);
  }
  if (!lobbyCarMaterials) return;
  lobbyCarMaterials->disabledTexture = blank;
  // The lobby's next refresh puts the duo's real colours back.
  lobbyCarMaterials->Refresh(PlayersManager::Instance().IsLocalPlayerRoomOwner(), PlayerColor::Blue);
}

void BlankOrColoredGarageItems::OnDestroy() {
  // This component owns the collected materials, so nothing else should use them after it is
  // destroyed.
  for (const auto& material : _materials) platform::render::Material::Destroy(material);
  _materials.clear();
}
