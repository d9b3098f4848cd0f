/*
 * Paints the car in two passes: the materials set on this component first replace those on the
 * meshes, then the holder's turret and body materials get their shader floats. The holder can be
 * absent, in which case only the first pass runs.
 */
#include "online/LobbyCarMaterials.h"

#include "combat/PlayerCarMaterialHolder.h"
#include "online/PlayersManager.h"

using platform::Ref;
using platform::render::Material;

void LobbyCarMaterials::Refresh(bool isLocalPlayerDriver, PlayerColor localPlayerColor) {
  // A local Blue driver gives a Blue body and a turret of the opposite colour; a local Blue player
  // in the turret gives a body of the opposite colour.
  PlayerColor driverColor = isLocalPlayerDriver ? localPlayerColor : PlayersManager::GetOppositeColor(localPlayerColor);
  PlayerColor turretColor = PlayersManager::GetOppositeColor(driverColor);

  if (carBase && definedCarMaterial) carBase->SetSharedMaterial(definedCarMaterial);
  if (carAccessories && definedAccessoriesMaterial) carAccessories->SetSharedMaterial(definedAccessoriesMaterial);
  for (const auto& turret : turretMeshes) {
    if (turret && definedTurretMaterial) turret->SetSharedMaterial(definedTurretMaterial);
  }

  if (!_carMaterialHolder) return;
  _carMaterialHolder->RefreshMaterials();
  if (auto turretMaterials = _carMaterialHolder->GetTurretMaterials()) {
    for (const auto& material : *turretMaterials) SetColor(material, turretColor);
  }
  if (auto bodyMaterials = _carMaterialHolder->GetCarBodyMaterials()) {
    for (const auto& material : *bodyMaterials) SetColor(material, driverColor);
  }
}

void LobbyCarMaterials::SetColor(const Ref<Material>& material, PlayerColor color) const {
  if (!material) return;
  // The greyed-out look ignores the player colour and leaves by its own return, with emission off
  // and a blend factor of 0.01 instead of 1.
  if (disabledTexture) {
    if (!material->HasProperty(TEXTURE_CONTRAST) || !material->HasProperty(HAS_EMISSIVE)) return;
    material->SetFloat(HAS_EMISSIVE, 0);
    material->SetFloat(BLEND_GREYED_OUT_FACTOR, 0.01f);
    return;
  }
  if (!material->HasProperty(PLAYER_COLOR_SWAP) || !material->HasProperty(TEXTURE_CONTRAST) ||
      !material->HasProperty(HAS_EMISSIVE)) {
    return;
  }
  // Blue maps to 0 and all else, Undefined included, to 1. The two writes that follow also undo an
  // earlier greyed-out pass on the same material.
  material->SetFloat(PLAYER_COLOR_SWAP, color == PlayerColor::Blue ? 0.0f : 1.0f);
  material->SetFloat(HAS_EMISSIVE, 1);
  material->SetFloat(BLEND_GREYED_OUT_FACTOR, 1);
}
