/*
 * Enables the mesh renderer when PlayersManager says the local player drives and disables it
 * otherwise. The playerStatus variable only signals when to look again; its value is not read
 * here. The subscription lasts from OnEnable to OnDisable, and Start applies the role once without
 * waiting for a change.
 */
#include "run/ObstacleHider.h"

#include "online/PlayersManager.h"

void ObstacleHider::Awake() {
  _meshRenderer = GetComponent<platform::render::MeshRenderer>();
}

void ObstacleHider::OnEnable() {
  if (playerStatus) playerStatus->OnValueChanged.Subscribe(this, &ObstacleHider::OnPlayerStatusChanged);
}

void ObstacleHider::Start() {
  OnPlayerStatusChanged();
}

void ObstacleHider::OnDisable() {
  if (playerStatus) playerStatus->OnValueChanged.Unsubscribe(this, &ObstacleHider::OnPlayerStatusChanged);
}

void ObstacleHider::OnPlayerStatusChanged() {
  if (_meshRenderer) _meshRenderer->SetEnabled(PlayersManager::Instance().IsLocalPlayerDriver());
}
