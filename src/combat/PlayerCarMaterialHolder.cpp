/*
 * Puts a second material holder for the turret beside the inherited one for the body and answers
 * for both. Lookups try the body first, and full lists give the body's materials before the
 * turret's. The turret's holder is filled by Init and emptied with the base's teardown.
 */
#include "combat/PlayerCarMaterialHolder.h"

#include "platform/engine/Logger.h"

void PlayerCarMaterialHolder::Init() {
  CarMaterialHolder::Init();
  // Needed although the holder's own Init also clears: with an empty mesh list that Init returns
  // early and would leave the old turret entries in place.
  _turretMaterialsHolder.DestroyMaterials();
  if (!_turretMaterialsHolder.Init(_turretMeshes)) {
    platform::LogError(
        "PlayerCarMaterialHolder::Init : there was an issue at initializing _turretMaterialsHolder, check config");
    // Set after the base Init has run, so a turret failure makes the next GetTurretMaterials try
    // Init again.
    _successfullySet = false;
  }
}

std::optional<PlayerCarMaterialHolder::Materials> PlayerCarMaterialHolder::GetSpecificMaterials(
    const platform::Ref<platform::render::MeshRenderer>& meshRenderer) {
  if (auto body = CarMaterialHolder::GetSpecificMaterials(meshRenderer)) return body;
  if (auto turret = _turretMaterialsHolder.GetSpecificMaterials(meshRenderer)) return turret;
  platform::LogError(
      "PlayerCarMaterialHolder::GetSpecificMaterials : holder did not find a material for meshRenderer '" +
      (meshRenderer ? meshRenderer->Name() : std::string("null")) + "'");
  return std::nullopt;
}

std::optional<PlayerCarMaterialHolder::Materials> PlayerCarMaterialHolder::GetAllMaterials() {
  auto body = GetCarBodyMaterials();
  auto turret = GetTurretMaterials();
  // Both parts or nothing: a caller never gets the body's materials alone.
  if (!body || !turret) return std::nullopt;
  body->insert(body->end(), turret->begin(), turret->end());
  return body;
}

std::optional<PlayerCarMaterialHolder::Materials> PlayerCarMaterialHolder::GetTurretMaterials() {
  if (!_successfullySet) Init();
  return _turretMaterialsHolder.GetAllMaterials();
}

void PlayerCarMaterialHolder::RefreshMaterials() {
  CarMaterialHolder::RefreshMaterials();
  _turretMaterialsHolder.RefreshMaterials(_turretMeshes);
}

void PlayerCarMaterialHolder::OnHolderDestroyed() {
  CarMaterialHolder::OnHolderDestroyed();
  _turretMaterialsHolder.DestroyMaterials();
}
