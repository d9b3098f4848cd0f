/*
 * The role variable's event serves only as a signal; the role itself is read from PlayersManager
 * each time.
 */
#include "combat/CarColliderLayerSwapper.h"

#include "online/PlayersManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/LayerMask.h"

void CarColliderLayerSwapper::OnEnable() {
  if (playerStatus) playerStatus->OnValueChanged.Subscribe(this, &CarColliderLayerSwapper::OnPlayerStatusChanged);
  // Applies the role that already holds, since a change made before the subscription raised no
  // call here.
  OnPlayerStatusChanged();
}

void CarColliderLayerSwapper::OnDisable() {
  // Pairs with OnEnable, so that a disabled component gets no more calls and enabling it again
  // does not subscribe twice.
  if (playerStatus) playerStatus->OnValueChanged.Unsubscribe(this, &CarColliderLayerSwapper::OnPlayerStatusChanged);
}

void CarColliderLayerSwapper::OnPlayerStatusChanged() {
  const int layer = platform::physics::LayerMask::NameToLayer(
      PlayersManager::Instance().IsLocalPlayerDriver() ? DRIVING_LAYER : SHOOTING_LAYER);
  // An undefined layer is logged by the lookup; the collider stays where it is.
  if (layer >= 0) GetSceneObject().SetLayer(layer);
}
