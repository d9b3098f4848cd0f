/*
 * The getters fill the holder on first use, and destroying the component destroys the instances it
 * took.
 */
#include "combat/CarMaterialHolder.h"

#include "platform/engine/Logger.h"

void CarMaterialHolder::Init() {
  // Drops what an earlier attempt took, so a repeated Init does not pile up instances. After a
  // failure the flag stays false and the next getter tries again.
  _carMaterialsHolder.DestroyMaterials();
  _successfullySet = _carMaterialsHolder.Init(_carMeshes);
  if (!_successfullySet) {
    platform::LogError("CarMaterialHolder::Init : there was an issue initializing _carMaterialsHolder, check config");
  }
}

std::optional<CarMaterialHolder::Materials> CarMaterialHolder::GetSpecificMaterials(
    const platform::Ref<platform::render::MeshRenderer>& meshRenderer) {
  if (!_successfullySet) Init();
  return _carMaterialsHolder.GetSpecificMaterials(meshRenderer);
}

std::optional<CarMaterialHolder::Materials> CarMaterialHolder::GetCarBodyMaterials() {
  if (!_successfullySet) Init();
  return _carMaterialsHolder.GetAllMaterials();
}

// Virtual, unlike GetCarBodyMaterials, so a derived holder can add materials here and still ask
// for the body's alone.
std::optional<CarMaterialHolder::Materials> CarMaterialHolder::GetAllMaterials() {
  return GetCarBodyMaterials();
}

void CarMaterialHolder::RefreshMaterials() {
  _carMaterialsHolder.RefreshMaterials(_carMeshes);
}

void CarMaterialHolder::OnHolderDestroyed() {
  _carMaterialsHolder.DestroyMaterials();
}
