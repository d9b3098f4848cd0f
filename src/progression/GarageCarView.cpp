/*
 * Holds the car model of one carousel slot and hands state and colours on to the handler found on
 * that model. Initialize comes first: without a model both updates return at once.
 */
#include "progression/GarageCarView.h"

#include "online/LobbyCarMaterials.h"
#include "online/LobbyCarStateHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "progression/GarageCar.h"

void GarageCarView::Initialize(const GarageCar& garageCar) {
  // Stored before the model is made, so the slot can be found by name even when the template
  // yields nothing.
  _carName = garageCar.GarageCarConfig().CarName;
  auto& engine = GetSceneObject().GetEngine();
  if (_carInstance) engine.Destroy(_carInstance);
  _carInstance = engine.Instantiate(garageCar.GarageCarConfig().LobbyPrefab, {.parent = GetSceneObjectRef()});
  if (!_carInstance) return;
  _carInstance->GetTransform().SetRotation(platform::Quaternion::Euler(_defaultModelRotation));
  // Only the state is applied here; colours need a separate UpdateColor call after each new model.
  UpdateState(garageCar.CurrentGarageCarState());
}

void GarageCarView::UpdateState(GarageCarState state) {
  if (!_carInstance) return;
  if (auto handler = _carInstance->GetComponent<LobbyCarStateHandler>()) handler->Refresh(state, false);
}

void GarageCarView::UpdateColor(bool isLocalPlayerDriver, PlayerColor localPlayerColor) {
  if (!_carInstance) return;
  auto handler = _carInstance->GetComponent<LobbyCarStateHandler>();
  if (handler && handler->LobbyCarMaterials())
    handler->LobbyCarMaterials()->Refresh(isLocalPlayerDriver, localPlayerColor);
}
