/*
 * Instantiates the decor prefab under this object and toggles it on request. Showing or hiding
 * does nothing while there is no instance.
 */
#include "combat/DecorGenerator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

void DecorGenerator::InstanciateDecor() {
  if (_hasBeenGenerated) return;
  // Set before the attempt, so a failed instantiation is not tried again.
  _hasBeenGenerated = true;
  platform::InstantiateOptions options;
  options.parent = GetSceneObjectRef();
  _instancedDecor = platform::Instantiate(decorPrefab, options);
  if (!_instancedDecor) return;
  _instancedDecor->GetTransform().SetPosition({0, decorHeight, 0});
  _instancedDecor->SetActive(false);
}

void DecorGenerator::ShowDecor() {
  if (_instancedDecor) _instancedDecor->SetActive(true);
}

void DecorGenerator::HideDecor() {
  if (_instancedDecor) _instancedDecor->SetActive(false);
}
