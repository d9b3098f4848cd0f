#include "progression/LobbyCarLoader.h"

#include "online/LobbyCarStateHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"

platform::Ref<LobbyCarStateHandler> LobbyCarLoader::InstantiateCar(const std::string& lobbyPrefab) {
  auto& engine = GetSceneObject().GetEngine();
  if (_currentCar) engine.Destroy(_currentCar);
  _currentCar = {};
  if (!engine.HasTemplate(lobbyPrefab)) {
    platform::LogError("LobbyCarLoader::InstantiateCar : no template named " + lobbyPrefab);
    return {};
  }
  platform::Ref<platform::SceneObject> parent = _carParent ? _carParent : GetSceneObjectRef();
  _currentCar = engine.Instantiate(lobbyPrefab, {.parent = parent});
  auto handler =
      _currentCar ? _currentCar->GetComponent<LobbyCarStateHandler>() : platform::Ref<LobbyCarStateHandler>();
  if (!handler) return {};
  handler->Refresh(GarageCarState::Owned, true);
  _currentCar->GetTransform().SetLocalPosition({});
  _currentCar->GetTransform().SetLocalRotation(platform::Quaternion::Identity());
  parent->GetTransform().SetLocalScale(_defaultScale);
  parent->GetTransform().SetLocalPosition(_defaultPosition);
  parent->GetTransform().SetLocalEulerAngles(_defaultRotation);
  return handler;
}
