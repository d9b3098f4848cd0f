/*
 * Swaps the car on the lobby stage: the old copy is destroyed, the new one is created under the
 * anchor and both are posed.
 */
#include "progression/LobbyCarLoader.h"

#include "online/LobbyCarStateHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

platform::Ref<LobbyCarStateHandler> LobbyCarLoader::InstantiateCar(const std::string& lobbyPrefab) {
  auto& engine = GetSceneObject().GetEngine();
  // Goes before the template lookup, so an unknown name leaves the stage empty.
  if (_carInstance) engine.Destroy(_carInstance);
  _carInstance = {};
  if (!engine.HasTemplate(lobbyPrefab)) {
    platform::LogError("LobbyCarLoader::InstantiateCar : no template named " + lobbyPrefab);
    return {};
  }
  platform::Ref<platform::SceneObject> parent = _loadedCarParent ? _loadedCarParent : GetSceneObjectRef();
  _carInstance = engine.Instantiate(lobbyPrefab, {.parent = parent});
  auto handler =
      _carInstance ? _carInstance->GetComponent<LobbyCarStateHandler>() : platform::Ref<LobbyCarStateHandler>();
  if (!handler) return {};
  handler->Refresh(GarageCarState::Owned, true);
  // The car sits at zero in its parent; the stage's position, rotation and scale go on the parent,
  // which is this object itself when no anchor is set.
  _carInstance->GetTransform().SetLocalPosition({});
  _carInstance->GetTransform().SetLocalRotation(platform::Quaternion::Identity());
  parent->GetTransform().SetLocalScale(_defaultCarScale);
  parent->GetTransform().SetLocalPosition(_defaultCarPosition);
  parent->GetTransform().SetLocalEulerAngles(_defaultCarRotation);
  return handler;
}
